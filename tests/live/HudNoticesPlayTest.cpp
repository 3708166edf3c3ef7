// What another player brings to the HUD's chat strip: a guild's invitation that waits on its button, and the mark of
// following a team's leader, whose button ends the following. And the announcement of an activity that began while the
// player was in a dungeon, which waits for his way out.
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

// The player uses the real HUD, while the others are raw connections that only send the requests
// needed to bring something to his strip.
class HudNotices : public PlayThrough {
protected:
    // Read from the client's data on each call, so it is of use only after the login has filled it
    // in.
    static const std::string& self() { return MainPlayData::get().playerId; }
};

TEST_F(HudNotices, AGuildsInvitationWaitsOnItsButtonWhoseTapJoinsTheGuildAndBringsItsBuff) {
    gm("level 40");
    RawPlayer master(server, "master");
    master.gm("guildjoin 1 1");
    playWhatComes();
    // Both the button and the buff are checked as absent first, so that their later appearance can
    // only come from the invitation and the joining.
    ASSERT_FALSE(isVisible("btnGuildInvite"));
    EXPECT_FALSE(isVisible("imgGuildBuff"));

    master.send(CS_GUILD_INVITE{.player_id = self()});
    awaitThat("the invitation's button", [this] { return isVisible("btnGuildInvite"); });
    advance(0.5s);
    inspect<HudView>("guild invitation");
    click("btnGuildInvite");
    // The tap itself takes the button away, before the dialog that follows has been answered.
    EXPECT_FALSE(isVisible("btnGuildInvite"));
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    awaitThat("the guild's buff", [this] { return isVisible("imgGuildBuff"); });
}

TEST_F(HudNotices, FollowingTheLeaderShowsItsMarkUntilTheStripsButtonEndsIt) {
    gm("level 40");
    playWhatComes();
    RawPlayer leader(server, "岳擎天");
    leader.gm("level 40");
    // The leader has no client to do it for him, so he enters the map himself before he creates
    // the team.
    leader.send(CS_MAP_ENTER{});
    leader.send(CS_CREATE_TEAM{.mission = 1});
    advance(0.5s);
    leader.send(CS_TEAM_INVITE{.player_id = self()});
    waitFor("TipDialogView");
    click("btn_sure");
    // Two members are the leader and the player, so the invitation has been accepted on both
    // sides.
    awaitThat("the team", [] { return TeamController::getModel().getTeamMemberNum() == 2; });
    backToHud();
    EXPECT_FALSE(isVisible("follow"));

    // Following is requested straight from the controller, with 1 to begin it. Only its end is
    // played through the button.
    TeamController::get().reqTeamFollowState(1);
    awaitThat("the following", [] { return TeamController::get().isSelfFollowState(); });
    awaitThat("the following's mark", [this] { return isVisible("follow"); });
    EXPECT_EQ(HudController::get().getCurShowedActionType(), HudDefine::ActionFollowCaptain);
    EXPECT_TRUE(isVisible("MainPlayerAction"));
    inspect<HudView>("following");

    click("follow");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the end of the following", [] { return !TeamController::get().isSelfFollowState(); });
    awaitThat("the mark's end", [this] { return !isVisible("follow"); });
    // With the following over, no action is shown at all, so the value tests as false.
    EXPECT_FALSE(HudController::get().getCurShowedActionType());
}

TEST_F(HudNotices, AnActivityThatBeginsWhileThePlayerIsInADungeonIsAnnouncedOnHisWayOut) {
    gm("level 40");
    playWhatComes();
    // The clock is set shortly before the activity and moved on only once the player is inside, so
    // that the beginning falls within the dungeon.
    gm("clockto 16 58");
    advance(2s);
    enterExpDungeon();
    EXPECT_FALSE(isVisible("wtNotice")) << "no notice in a dungeon";
    gm("clocknext");
    // Time enough for an announcement to turn up, without which its absence would prove little.
    advance(6s);
    EXPECT_FALSE(game().ui().isOpened("ActivityNoticeView")) << "the quiz is not announced inside";
    EXPECT_FALSE(isVisible("wtNotice"));

    click("btnQuit");
    advance(0.5s);
    // The confirmation is pressed only if it is there to be pressed, and the wait below settles
    // whether the player has left.
    clickIfReachable("btn_sure");
    awaitThat("the way out", [] { return !MapTypeUtil::isInDup(); });
    awaitThat("the quiz's announcement", [] { return game().ui().isOpened("ActivityNoticeView"); });
    EXPECT_TRUE(isVisible("wtNotice"));
    // The text means "ends in", a countdown to the end: the activity is already running when it is
    // announced.
    EXPECT_TRUE(showsText("后结束"));
}

}  // namespace
