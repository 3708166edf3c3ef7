// The team's own windows between two players: a team founded in the hall takes an applicant from its applications
// window and a target from its target window, puts him out from his slot's menu, asks him in again from the nearby
// list behind an empty slot, and is left from its window; a member on another map answers his leader's call.
#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "devserver/topics/team/Teams.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/MapProtocol.h"
#include "protocol/TeamProtocol.h"
#include "schema/scene.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

/// The target window's tab of the boss family's teams, from 0.
constexpr int BOSS_TAB = 2;

TeamModel& teamModel() {
    return TeamController::getModel();
}

}  // namespace

class PlayThroughTeamWindows : public PlayThrough {
protected:
    /// The row of the invitation window's list that names the player.
    int inviteRowOf(const std::string& name) {
        const int rows = widget<zel::PagedGridView>("lvInvite").getItemCount();
        for (int row = 0; row < rows; ++row) {
            if (textOf(fmt::format("lvInvite/{}/playerName", row)) == name) return row;
        }
        fail(fmt::format("the invitation window lists no {}", name));
        return -1;
    }
};

TEST_F(PlayThroughTeamWindows, ATeamTakesAnApplicantAndATargetPutsHimOutAsksHimBackAndIsLeft) {
    gm("level 40");
    RawPlayer fellow(server, "fellow");
    fellow.gm("level 40");
    fellow.send(CS_MAP_ENTER{});
    playWhatComes();
    stepTo(fellow, *SceneController::getMainPlayerPosition());

    tapHud("scTeam");
    waitFor("TeamFramUI");
    click("createTeamBtn");
    awaitThat("the team", [] { return teamModel().isHasTeam(); });
    waitFor("TeamUI");
    EXPECT_FALSE(game().ui().isOpened("TeamFramUI")) << "the hall gives way to the team";

    fellow.send(CS_TEAM_APPLY{.team_id = teamModel().getSelfTeamID()});
    awaitThat("the application", [] { return teamModel().checkApplyList(); });
    click("popupBtn");
    waitFor("TeamApplyUI");
    click("lvApply/0/acceptBtn");
    awaitThat("the applicant taken in", [] { return teamModel().getTeamMemberNum() == 2; });
    click("applyPart/closeBtn");

    click("exitMissionBtn");
    waitFor("TeamTargetUI");
    click(fmt::format("lvTargets/{}", BOSS_TAB));
    advance(0.5s);  // the pickers take the tab's range
    click("confirmBtn");
    awaitThat("the new target", [] { return teamModel().getTeamTarget() == TeamDefine::BOSS; });
    EXPECT_FALSE(game().ui().isOpened("TeamTargetUI"));
    EXPECT_EQ(server.topic<dev::Teams>().teamOf(fellow.id())->mission, TeamDefine::BOSS) << "the member's team too";

    click("playerstate2");
    tapPlayerMenu(lang(FriendDefine::PlayerMenuName(PlayerBtnFunction::TeamKickOut)));
    awaitThat("the member put out", [] { return teamModel().getTeamMemberNum() == 1; });
    EXPECT_FALSE(server.topic<dev::Teams>().teamOf(fellow.id()));

    click("playerstate2/noplayer");
    waitFor("TeamInviteUI");
    click("nearbyContainer");
    advance(0.5s);
    click(fmt::format("lvInvite/{}/btn_invite", inviteRowOf(fellow.name())));
    awaitThat("the invitation", [&] { return !fellow.received<SC_TEAM_INVITE>().empty(); });
    fellow.send(CS_TEAM_AGREE_INVITE{.inviter_id = MainPlayData::get().getPlayerId()});
    awaitThat("the member back", [] { return teamModel().getTeamMemberNum() == 2; });
    click("inviteCloseBtn");

    click("delTeamBtn");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the team left", [] { return !teamModel().isHasTeam(); });
    EXPECT_FALSE(game().ui().isOpened("TeamUI"));
    const auto left = server.topic<dev::Teams>().teamOf(fellow.id());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->leaderId(), fellow.id()) << "the one who stays leads";
}

// A member far from his leader answers the leader's call for the team to gather: the question names the leader and
// his map, and going flies the member to him.
TEST_F(PlayThroughTeamWindows, AMemberOnAnotherMapAnswersHisLeadersCallAndFliesToHim) {
    constexpr int FIELD_MAP = 102;
    gm("level 40");
    RawPlayer leader(server, "leader");
    leader.gm("level 40");
    leader.send(CS_MAP_ENTER{});
    playWhatComes();
    leader.send(CS_CREATE_TEAM{.mission = TeamDefine::Free, .min_lv = 0, .max_lv = TeamDefine::TeamMaxLv});
    advance(0.5s);
    leader.send(CS_TEAM_INVITE{.player_id = MainPlayData::get().getPlayerId()});
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the team", [] { return teamModel().getTeamMemberNum() == 2; });
    backToHud();

    leader.gm("item 10034 1");  // a pair of fly shoes
    leader.send(CS_MAP_FLYMAP{.map_id = FIELD_MAP});
    leader.send(CS_MAP_ENTER{});
    advance(1s);
    leader.send(CS_TEAM_CONCENTRATE{.kind = TeamDefine::GatherCall});
    waitFor("TipDialogView");
    EXPECT_TRUE(showsText("集合邀请"));
    EXPECT_TRUE(showsText(ConfigManager::getScene(FIELD_MAP)->name)) << "the question names the leader's map";
    click("btn_sure");
    waitForMap(FIELD_MAP);
}
