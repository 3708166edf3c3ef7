// Two players, each in a whole client, meet in a multi-player dungeon room: one opens it from the boss window, the
// other joins it from the room list of his own, and each window marks the room's one state.
#include "live/support/TwoClients.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/view/dupView/DupMultiPlayerView.h"

namespace {

DupMultiVo& ownRoom() {
    return *DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

bool bothInTheOwnRoomAndReady() {
    return ownRoom().getdupTeamInfo().members.size() == 2 && ownRoom().checkAllReady();
}

}  // namespace

class RoomTogether : public TwoClients {
protected:
    void openTheRooms() {
        gm("level 40");
        playWhatComes();
        tapHud("btnBoss");
        tapTab("DupMultiPlayerView");
    }
};

// The leader sees the ready mark on the head of the member who joined; the member sees himself and the leader ready.
TEST_F(RoomTogether, TheLeaderAndTheMemberWhoJoinedFromTheListSeeOneRoomWithBothReady) {
    play(
        [this] {
            openTheRooms();
            click("btnCreateTeam");
            awaitThat("the own room", [] { return ownRoom().checkInTeam() && ownRoom().isLeader(); });
            tell("opened");
            hear("joined");
            awaitThat("the member in the room, ready", bothInTheOwnRoomAndReady);
            advance(0.5s);
            EXPECT_TRUE(isVisible("pgvPlayerList/0/imgFlag")) << "the leader's own row";
            EXPECT_FALSE(isVisible("pgvPlayerList/0/imgHeadReady"));
            EXPECT_TRUE(isVisible("pgvPlayerList/1/imgHeadReady")) << "the member, ready";
            EXPECT_TRUE(isVisible("btnStartFight"));
            inspect<DupMultiPlayerView>("together-leader");
            tell("seen");
        },
        [this] {
            hear("opened");
            openTheRooms();
            awaitThat("his room in the list", [this] { return isVisible("pgvPlayerList/0/btnJoin"); });
            click("pgvPlayerList/0/btnJoin");
            awaitThat("in his room, ready", bothInTheOwnRoomAndReady);
            advance(0.5s);
            EXPECT_TRUE(isVisible("pgvPlayerList/0/imgFlag")) << "the leader's row";
            EXPECT_TRUE(isVisible("pgvPlayerList/0/imgReady"));
            EXPECT_TRUE(isVisible("pgvPlayerList/1/imgReady")) << "his own row";
            EXPECT_TRUE(isVisible("btnCancelReady"));
            inspect<DupMultiPlayerView>("together-member");
            tell("joined");
            hear("seen");
        });
}
