/*
 * Plays the multi-player dungeon page through its two states, the hall of rooms and the player's
 * own room, and then the result window and the window for invitations. SC_MULTI_ROOMS fills the
 * hall, where a count of 30 seconds leads to a quick join; SC_MULTI_ROOM_INFO puts the player in a
 * room, where a full and ready team starts a count of its own. DupMultiPage holds the messages and
 * the page, and the result and invitation fixtures build on it. Counts act one second after they
 * show 0, so the tests advance to just before and just past that moment. Most waits carry a small
 * surplus, such as 5.05 s, to land clearly behind a tick.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Button.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/DupProtocol.h"
#include "protocol/FriendProtocol.h"
#include "support/GuildMates.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/dup/view/dupView/DupMultiHelpView.h"
#include "zelgame/dup/view/dupView/DupMultiPlayerView.h"
#include "zelgame/dup/view/resultView/DupMultiSuccessView.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace std::chrono_literals;

/// Room between a companion's assist award and the run's awards under it, so that it does not read as one of them.
constexpr float ASSIST_APART = 8;

// The sample's multi-player dungeons in the table's order, with their levels: 4009 (30), 4001 (35), 4002 (40),
// 4010 (45), 4011 (50). The player is 1001.
class DupMultiPage : public InGame {
protected:
    // SELF is the player's own id, by which the page finds his row and tells whether he leads the
    // room.
    static constexpr std::int64_t SELF = 1001, MATE = 2002, THIRD = 3003;
    // WIND is the first dungeon of the table and asks for level 30; FIRE is the third and asks for
    // 40, the highest that LEVEL reaches.
    static constexpr int WIND = 4009, FIRE = 4002;
    /// The player's level: it reaches 4002 but not 4010.
    static constexpr int LEVEL = 42;

    // The level is recorded before any page opens, because the page chooses its dungeon by level
    // when it opens.
    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
        recordLevel(LEVEL);
    }
    // All five dungeons are named, in the table's order. The page offers no joining or creating
    // for a dungeon the server leaves out, so a shorter list changes what the buttons do.
    void panel(int left) {
        receive(SC_DUP_MULTI_PANEL{
            .dup_list = {{.dup_id = 4009}, {.dup_id = 4001}, {.dup_id = 4002}, {.dup_id = 4010}, {.dup_id = 4011}},
            .left_count = left,
            .total_count = 3});
    }
    // Opens the boss window directly on the multi-player tab. The page then asks for the rooms of
    // the dungeon it has chosen, so a CS_MULTI_ROOMS is already among the sent requests when this
    // returns.
    void openPage() {
        BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::DupMultiPlayer);
        advance(100ms);
    }
    // Call it after openPage: the view found by name is dereferenced, so it has to exist.
    static DupMultiPlayerView& page() {
        return dynamic_cast<DupMultiPlayerView&>(*game().ui().findView("DupMultiPlayerView"));
    }
    // The message carries the whole team, and rows follow the order of members. Someone joins by a
    // second call with the longer list, not by a message about him alone.
    void room(std::vector<DupMultiMember> members, int dupId = FIRE) {
        receive(SC_MULTI_ROOM_INFO{.room_id = 7, .dup_id = dupId, .members = std::move(members)});
        step();
    }
    /// The player himself, a mate and a third of the room, each by the name he goes by.
    static std::string memberName(std::int64_t id) {
        static const std::map<std::int64_t, std::string> NAMES{{SELF, "云长风"}, {MATE, "谢照野"}, {THIRD, "苏念瑶"}};
        return NAMES.at(id);
    }
    /// The player's own row carries what his own panels show: his level and his fight.
    static DupMultiMember member(std::int64_t id, int ready, int leader = 0) {
        // Others get a fight derived from their id, so rows stay distinguishable: MATE has 5000 +
        // 2002 = 7002 at level 45. An id without a name makes memberName throw.
        const bool self = id == SELF;
        return {.id = id,
                .name = memberName(id),
                .avatar = 1002,
                .fight = self ? MainPlayData::get().fight : 5000 + id,
                .level = self ? LEVEL : 45,
                .ready = ready,
                .is_leader = leader};
    }
    // Three rooms, one for each state a row can show: row 0 is open with 1 of 3, row 1 is full,
    // and row 2 has a free place but has started.
    void rooms(int dupId) {
        receive(SC_MULTI_ROOMS{.dup_id = dupId,
                               .rooms = {{.room_id = 3,
                                          .leader_name = "顾长歌",
                                          .leader_avatar = 1003,
                                          .fight = 9100,
                                          .level = 48,
                                          .cur_num = 1,
                                          .max_num = 3,
                                          .state = 1},
                                         {.room_id = 4,
                                          .leader_name = "秦朗月",
                                          .leader_avatar = 2002,
                                          .fight = 8000,
                                          .level = 44,
                                          .cur_num = 3,
                                          .max_num = 3,
                                          .state = 1},
                                         {.room_id = 5,
                                          .leader_name = "叶知秋",
                                          .leader_avatar = 1004,
                                          .fight = 7000,
                                          .level = 41,
                                          .cur_num = 2,
                                          .max_num = 3,
                                          .state = 2}}});
        step();
    }
};

TEST_F(DupMultiPage, AHallOfManyRoomsScrollsOnWholeRows) {
    panel(3);
    openPage();
    // Twelve rooms led by the longest names, fights of eight digits, open, full and started.
    SC_MULTI_ROOMS many{.dup_id = FIRE};
    // The remainders mix the cases: members run 1, 2, 3 and states 1, 2, so six rooms pass before
    // a pair repeats. The last fight is 23,456,789 - 11 * 400,000 = 19,056,789, still eight
    // digits.
    for (int at = 0; at < 12; ++at) {
        many.rooms.push_back({.room_id = 100 + at,
                              .leader_name = LongNames::player(static_cast<std::size_t>(at)),
                              .leader_avatar = 1001 + at % 4,
                              .fight = 23'456'789 - at * 400'000,
                              .level = 200 - at,
                              .cur_num = 1 + at % 3,
                              .max_num = 3,
                              .state = 1 + at % 2});
    }
    receive(many);
    step();
    inspectThroughList<BossFamilyMainView>("pgvPlayerList", "multi-hall many");
    // Another dungeon's hall opens at its first room, wherever this one's was left.
    auto& hall = widget<zel::PagedGridView>("pgvPlayerList");
    // Looking through the list leaves it scrolled down. Without that, the check for index 0 at the
    // end would pass on a list that had never moved.
    ASSERT_GT(hall.getBeginIndex(), 0);
    click("pgvBossItemList/1");
    // The same twelve rooms are sent again under the dungeon just asked for, so the list is as
    // long as before and only the change of dungeon can bring it back to its top.
    many.dup_id = lastSent<CS_MULTI_ROOMS>().dup_id;
    ASSERT_NE(many.dup_id, FIRE);
    receive(many);
    step();
    EXPECT_EQ(hall.getBeginIndex(), 0);
}

TEST_F(DupMultiPage, TheHallOpensOnTheHighestReachedDungeonAndQuickJoinsAfterItsCount) {
    panel(3);
    openPage();
    ASSERT_TRUE(isOpen<BossFamilyMainView>());
    // getSelectedIndex counts from 1, so 3 is the third dungeon, 4002. The rows in widget paths
    // count from 0.
    EXPECT_EQ(page().getSelectedIndex(), 3) << "level 42 reaches 4002 but not 4010";
    EXPECT_EQ(lastSent<CS_MULTI_ROOMS>().dup_id, FIRE);
    rooms(FIRE);
    inspect<BossFamilyMainView>("multi-hall");
    EXPECT_EQ(textOf("pgvPlayerList/0/labTeamMember"), "1/3");
    EXPECT_TRUE(isVisible("pgvPlayerList/0/btnJoin"));
    EXPECT_FALSE(isVisible("pgvPlayerList/1/btnJoin")) << "a full room";
    EXPECT_TRUE(showsText("已开始"));
    EXPECT_EQ(textOf("rlabCountDown"), "30秒后自动快速加入");

    // Opening the page already asked for FIRE's rooms; unless that request is cleared, the check
    // below would find it and prove nothing about the repeat.
    clearSent();
    advance(5.05s);
    EXPECT_EQ(lastSent<CS_MULTI_ROOMS>().dup_id, FIRE) << "the hall asks again every 5 s";
    rooms(FIRE);
    EXPECT_EQ(textOf("rlabCountDown"), "25秒后自动快速加入") << "a refresh does not restart the count";
    // This makes 30.05 s since the opening: the label is at 0, but the join waits for one more
    // tick.
    advance(25s);
    EXPECT_EQ(textOf("rlabCountDown"), "0秒后自动快速加入");
    EXPECT_TRUE(sent<CS_MULTI_QUICK_JOIN_ROOM>().empty());
    advance(1s);
    EXPECT_EQ(lastSent<CS_MULTI_QUICK_JOIN_ROOM>().dup_id, FIRE);
    // The request to be ready follows the quick join at once, without waiting for the server's
    // answer.
    EXPECT_EQ(lastSent<CS_MULTI_READY>().ready, 1);
}

TEST_F(DupMultiPage, BelowEveryDungeonTheFirstIsChosenAndItsHallCountStands) {
    // Level 20 is under the lowest dungeon's 30, so none is reached and the choice falls back to
    // the first.
    MainPlayData::get().level = 20;
    panel(3);
    openPage();
    EXPECT_EQ(page().getSelectedIndex(), 1);
    rooms(WIND);
    // Three seconds would have brought a running count to 27; the label stays at 30 because the
    // level does not admit the player.
    advance(3s);
    EXPECT_EQ(textOf("rlabCountDown"), "30秒后自动快速加入");
    click("btnCreateTeam");
    EXPECT_TRUE(showsText("达到30级才能进入"));
    EXPECT_TRUE(sent<CS_MULTI_CREATE_ROOM>().empty());
}

TEST_F(DupMultiPage, WithoutRunsTheHallNeitherCountsNorJoins) {
    panel(0);
    openPage();
    rooms(FIRE);
    EXPECT_EQ(textOf("labTimeCounts"), "今日剩余次数：<font color='#ff5a4a'>0</font>");
    // With no runs left the label is empty, unlike the standing 30 shown to a player whose level
    // is too low.
    EXPECT_EQ(textOf("rlabCountDown"), "");
    click("btnQuickJoin");
    EXPECT_TRUE(showsText("今日次数已用完"));
    click("btnCreateTeam");
    EXPECT_TRUE(sent<CS_MULTI_QUICK_JOIN_ROOM>().empty());
    EXPECT_TRUE(sent<CS_MULTI_CREATE_ROOM>().empty());
}

TEST_F(DupMultiPage, TheLeaderSeesReadyHeadsAFreeSlotAndAsksTheUnreadyBeforeStarting) {
    panel(3);
    openPage();
    // Two of three places are taken, so rows 0 and 1 are members and row 2 is the free slot with
    // its invite button. The leader is marked by his flag and gets no ready mark, though his ready
    // is 1.
    room({member(SELF, 1, 1), member(MATE, 1)});
    EXPECT_EQ(page().getRole(), DupMultiPlayerView::Role::Leader);
    inspect<BossFamilyMainView>("multi-leader");
    EXPECT_TRUE(isVisible("pgvPlayerList/0/imgFlag"));
    EXPECT_FALSE(isVisible("pgvPlayerList/0/imgHeadReady"));
    EXPECT_TRUE(isVisible("pgvPlayerList/1/imgHeadReady"));
    EXPECT_TRUE(isVisible("pgvPlayerList/1/btnKickPlayer"));
    EXPECT_TRUE(isVisible("pgvPlayerList/0/btnQuitTeam"));
    EXPECT_TRUE(isVisible("pgvPlayerList/2/btnInvite")) << "the free slot";
    EXPECT_EQ(textOf("rlabInTeamCountDown"), "满员且全员准备后10秒自动开始");

    // The third member fills the room but is not ready, so starting opens a question. Agreeing to
    // it sends a reminder to the team and no request to enter.
    room({member(SELF, 1, 1), member(MATE, 1), member(THIRD, 0)});
    click("btnStartFight");
    EXPECT_TRUE(showsText("还有队员没有准备"));
    click("btn_sure");
    EXPECT_EQ(sent<CS_MULTI_READY_NOTICE>().size(), 1U);
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    // The request names the player of the clicked row: row 1 is MATE.
    click("pgvPlayerList/1/btnKickPlayer");
    EXPECT_EQ(lastSent<CS_MULTI_EXPEL_ROOM>().player_id, MATE);
}

TEST_F(DupMultiPage, AFullReadyRoomStartsElevenSecondsLaterUnlessSomeoneUnreadies) {
    panel(3);
    openPage();
    room({member(SELF, 1, 1), member(MATE, 1), member(THIRD, 1)});
    EXPECT_FALSE(isVisible("pgvPlayerList/3")) << "no free slot in a full room";
    EXPECT_EQ(textOf("rlabInTeamCountDown"), "<font color='#7fe36b'>10</font>秒后自动开始");
    // Six seconds in, the count would stand at 4. One member taking back his readiness cancels it,
    // and the label returns to the condition for starting.
    advance(6s);
    receive(SC_MULTI_READY{.player_id = THIRD, .ready = 0});
    step();
    EXPECT_EQ(textOf("rlabInTeamCountDown"), "满员且全员准备后10秒自动开始");
    receive(SC_MULTI_READY{.player_id = THIRD, .ready = 1});
    step();
    // The count began afresh at 10 when the member was ready again. Had it gone on from 4, the
    // start would have been sent within these 10.5 s; it goes out by 11.5 s instead.
    advance(10.5s);
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    advance(1s);
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, FIRE);
}

TEST_F(DupMultiPage, AMemberTogglesReadyAndSeesTheLeaderFlagOnTheLeadersRow) {
    panel(3);
    openPage();
    // The leader is in row 0 and the player in row 1, so his role has to come from his own entry,
    // not from his being first or last.
    room({member(MATE, 1, 1), member(SELF, 0)});
    EXPECT_EQ(page().getRole(), DupMultiPlayerView::Role::Member);
    EXPECT_EQ(textOf("btnCancelReady"), "准备");
    EXPECT_TRUE(isVisible("pgvPlayerList/0/imgFlag"));
    EXPECT_FALSE(isVisible("pgvPlayerList/1/imgFlag"));
    click("btnCancelReady");
    EXPECT_EQ(lastSent<CS_MULTI_READY>().ready, 1);
    // The test answers in the server's place. With the player marked ready, the button offers the
    // opposite and its next click sends 0.
    receive(SC_MULTI_READY{.player_id = SELF, .ready = 1});
    step();
    inspect<BossFamilyMainView>("multi-member");
    EXPECT_EQ(textOf("btnCancelReady"), "取消准备");
    EXPECT_TRUE(isVisible("pgvPlayerList/1/imgReady"));
    click("btnCancelReady");
    EXPECT_EQ(lastSent<CS_MULTI_READY>().ready, 0);
}

TEST_F(DupMultiPage, ChoosingAnotherDungeonInARoomAsksFirstAndTheRecruitingCallCools) {
    panel(3);
    openPage();
    room({member(SELF, 1, 1)});
    // The first call goes out and starts a cool-down of ten seconds. Clicks at 3 s and 10 s are
    // refused with 7 and 0 seconds left, and the one at 11 s goes out, which makes two requests
    // from four clicks.
    click("btnFindPlayer");
    advance(3s);
    click("btnFindPlayer");
    EXPECT_TRUE(showsText("冷却时间7秒"));
    advance(7s);
    click("btnFindPlayer");
    EXPECT_TRUE(showsText("冷却时间0秒"));
    advance(1s);
    click("btnFindPlayer");
    EXPECT_EQ(sent<CS_MULTI_RECRUIT>().size(), 2U);

    // Path index 0 is the first dungeon, whose selected index is 1. Since the player is in a room,
    // the choice waits for his answer: cancelling keeps index 3 and the room, agreeing leaves the
    // room once and moves to 1.
    click("pgvBossItemList/0");
    EXPECT_TRUE(showsText("切换副本将离开当前队伍"));
    click("btn_cancel");
    EXPECT_EQ(page().getSelectedIndex(), 3);
    EXPECT_TRUE(sent<CS_MULTI_LEAVE_ROOM>().empty());
    click("pgvBossItemList/0");
    click("btn_sure");
    EXPECT_EQ(page().getSelectedIndex(), 1);
    EXPECT_EQ(sent<CS_MULTI_LEAVE_ROOM>().size(), 1U);
}

TEST_F(DupMultiPage, AShortServerListAsksNothingForTheDungeonsItDoesNotName) {
    // The server names only 4009, yet the level still chooses 4002, so the page stands on a
    // dungeon it may not act on.
    receive(SC_DUP_MULTI_PANEL{.dup_list = {{.dup_id = 4009}}, .left_count = 3, .total_count = 3});
    openPage();
    EXPECT_EQ(page().getSelectedIndex(), 3);
    rooms(FIRE);
    // A running count would have joined by 31 s. Waiting 32 s shows that the label stands still
    // and that no join was sent.
    advance(32s);
    EXPECT_EQ(textOf("rlabCountDown"), "30秒后自动快速加入") << "no count for a dungeon the server did not name";
    click("btnQuickJoin");
    click("btnCreateTeam");
    EXPECT_TRUE(sent<CS_MULTI_QUICK_JOIN_ROOM>().empty());
    EXPECT_TRUE(sent<CS_MULTI_CREATE_ROOM>().empty());
}

TEST_F(DupMultiPage, JoiningARoomAsksToBeReadyAtOnce) {
    panel(3);
    openPage();
    rooms(FIRE);
    // Row 0 is room 3, and the request carries the room's id, not its row.
    click("pgvPlayerList/0/btnJoin");
    EXPECT_EQ(lastSent<CS_MULTI_JOIN_ROOM>().room_id, 3);
    EXPECT_EQ(lastSent<CS_MULTI_READY>().ready, 1);
}

class DupMultiResult : public DupMultiPage {
protected:
    void report(std::vector<DupAwardGroup> groups) {
        // Unlike a boss challenge's report, this one carries no stars, only the award groups.
        receive(SC_DUP_RESULT_AWARD{.dup_id = FIRE, .award_list = std::move(groups)});
        step();
    }
};

TEST_F(DupMultiResult, WithRunsLeftTheResultGoesOnToTheRoomsByItself) {
    panel(2);
    // Neither group is of type 3, so the companion's assist stays hidden.
    report({{.type = 2, .list = {{.tid = 10012, .num = 300}}}, {.type = 1, .list = {{.tid = 10006, .num = 900}}}});
    ASSERT_TRUE(isOpen<DupMultiSuccessView>());
    inspect<DupMultiSuccessView>("continue");
    EXPECT_FALSE(isVisible("wtPetAssist"));
    EXPECT_EQ(textOf("autoContinueLab"), "10秒后自动继续挑战");
    advance(10.05s);
    EXPECT_EQ(textOf("autoContinueLab"), "0秒后自动继续挑战");
    EXPECT_TRUE(sent<CS_DUP_MULTI_CONTINUE>().empty());
    // At 11.05 s the count runs out: one request to continue goes out, the window closes and the
    // page of rooms takes its place.
    advance(1s);
    EXPECT_EQ(sent<CS_DUP_MULTI_CONTINUE>().size(), 1U);
    EXPECT_FALSE(isOpen<DupMultiSuccessView>());
    EXPECT_TRUE(game().ui().findView("DupMultiPlayerView"));
}

TEST_F(DupMultiResult, TheLineNamesTheFirstBossOfTheRun) {
    constexpr int FIRST_BOSS = 5790, SECOND_BOSS = 5791;
    panel(2);
    // The trace goes in before the report, so the run's bosses are known when the window opens.
    // Both have the same state, which leaves their order in the list to decide the name.
    receive(SC_DUP_MULTI_TRACE{.dup_boss = {{.tid = FIRST_BOSS, .state = 1}, {.tid = SECOND_BOSS, .state = 1}}});
    report({{.type = 1, .list = {{.tid = 10006, .num = 900}}}});
    EXPECT_EQ(textOf("lblTips"), "成功击败风谷苔魔，获得以下奖励");
}

TEST_F(DupMultiResult, WithoutRunsContinueIsGreyAndTheRoomIsLeftAfterTheCount) {
    panel(0);
    report({{.type = 1, .list = {{.tid = 10006, .num = 900}}}, {.type = 3, .list = {{.tid = 10012, .num = 50}}}});
    inspect<DupMultiSuccessView>("assist");
    EXPECT_TRUE(isVisible("wtPetAssist"));
    EXPECT_GE(widget("wtPetAssist/imgIcon").getDerivedRect().y -
                  widget("wtPetAssist/pgAwardList/award1").getDerivedRect().top(),
              ASSIST_APART)
        << "the assist award stands apart from the awards below it";
    EXPECT_FALSE(isVisible("wt3"));
    // The click is refused with a message and leaves the window open, so the count for leaving can
    // still be followed.
    click("btnContinue");
    EXPECT_TRUE(showsText("今日挑战次数已用完"));
    EXPECT_EQ(textOf("lblTime"), "(10秒)");
    // The same eleven seconds that lead on to another run when runs are left here lead out of the
    // room, and no request to continue is sent.
    advance(11.05s);
    EXPECT_EQ(sent<CS_MULTI_LEAVE_ROOM>().size(), 1U);
    EXPECT_TRUE(sent<CS_DUP_MULTI_CONTINUE>().empty());
    EXPECT_FALSE(isOpen<DupMultiSuccessView>());
}

// A sweep pays without a fight: its window lists what the sweep paid, not the last run's awards, and names the
// dungeon swept rather than the last run's boss.
TEST_F(DupMultiResult, ASweepListsWhatItPaidAndNamesItsDungeon) {
    panel(2);
    receive(SC_DUP_MULTI_TRACE{.dup_boss = {{.tid = 5790, .state = 1}}});
    // An ordinary run comes first so that its award and its boss are there to be confused with the
    // sweep's.
    report({{.type = 1, .list = {{.tid = 10006, .num = 900}}}});
    game().ui().close("DupMultiSuccessView");
    step();
    receive(SC_DUP_SWEEP{.dup_type = DupDefine::MultiType,
                         .sweep_list = {{.dup_id = FIRE, .type = 1, .award_list = {{.tid = 10012, .num = 300}}}}});
    step();
    ASSERT_TRUE(isOpen<DupMultiSuccessView>());
    // The ordinary run paid 10006 and the sweep 10012. The first award must carry the sweep's name
    // and not the run's, and there must be no second, which would mean that the two lists were
    // joined.
    EXPECT_EQ(textOf("wt3/awardlist/award1/rlabName").find("经验"), std::string::npos);
    EXPECT_NE(textOf("wt3/awardlist/award1/rlabName").find("铜钱"), std::string::npos);
    EXPECT_FALSE(isVisible("wt3/awardlist/award2"));
    EXPECT_EQ(textOf("lblTips"), "成功击败组队秘境·火，获得以下奖励");
}

class DupMultiInvitations : public DupMultiPage {
protected:
    /// A friend named as a player, by his id.
    static std::string friendName(const std::string& id) {
        // The id 2002 is MATE's, so this friend can also be a member of the room. Ids not in the
        // table get a name made from the id.
        static const std::map<std::string, std::string> NAMES{
            {"11", "沈孤鸿"}, {"12", "柳如烟"}, {"13", "叶孤城"}, {"14", "温如玉"}, {"2002", "白慕云"}};
        const auto found = NAMES.find(id);
        return found != NAMES.end() ? found->second : "侠客" + id;
    }
    static FriendEntry friendOf(const std::string& id, int level, int online, std::int64_t fight, int vip = 0) {
        return {.friend_id = id,
                .friend_name = friendName(id),
                .friend_lv = level,
                .is_online = online,
                .vip = vip,
                .fight = fight};
    }
    /// From the room's page, whose 邀请队员 opens it.
    void openInvite() {
        panel(3);
        openPage();
        // The list offers friends for FIRE and leaves out those already in the room, so the tests
        // feed the friends and the room before they call this.
        DupMultiController::get().openHelpView(DupDefine::Invite, FIRE);
        step();
    }
    // The inviting player's id is the same in every call, so it is roomId that tells one
    // invitation from another.
    void invitation(std::int64_t roomId, std::string name = "陆听风", std::int64_t fight = 8800, int vip = 3) {
        receive(SC_MULTI_INVITE{.player_id = 55,
                                .dup_id = FIRE,
                                .player_name = std::move(name),
                                .room_id = roomId,
                                .fight = fight,
                                .vip = vip});
        step();
    }
    // One window serves both for inviting and for answering invitations; isShowInviteView tells
    // which of the two it shows.
    static DupMultiHelpView& window() {
        return dynamic_cast<DupMultiHelpView&>(*game().ui().findView("DupMultiHelpView"));
    }
};

TEST_F(DupMultiInvitations, OnlineFriendsOfTheLevelOutsideTheRoomAreListedByFightAndCoolAfterAnInvite) {
    // Each friend tests one rule for FIRE, which asks for level 40: 12 is only level 30, 13 is
    // offline, and 2002 is in the room. That leaves 14 with a fight of 7000 ahead of 11 with 3000,
    // though 11 came first.
    receive(SC_FRIEND_LIST{.friends = {friendOf("11", 45, 1, 3000), friendOf("12", 30, 1, 9000),
                                       friendOf("13", 50, 0, 9500), friendOf("14", 41, 1, 7000, 2),
                                       friendOf("2002", 48, 1, 6000)}});
    room({member(SELF, 1, 1), member(MATE, 1)});
    openInvite();
    inspect<DupMultiHelpView>("invite");
    EXPECT_EQ(textOf("playerList/0/playerName"), friendName("14")) << "highest fight first";
    EXPECT_EQ(textOf("playerList/1/playerName"), friendName("11"));
    EXPECT_FALSE(isVisible("playerList/2")) << "below the level, offline or in the room: not listed";
    click("playerList/0/btnInvite");
    EXPECT_EQ(lastSent<CS_MULTI_INVITE>().player_id, 14);
    EXPECT_EQ(textOf("playerList/0/Label_39"), "5秒");
    // The button counts from 5: after 4.05 s it shows 1, and a second later its own text is back
    // and it can be clicked again.
    advance(4.05s);
    EXPECT_EQ(textOf("playerList/0/Label_39"), "1秒");
    advance(1s);
    EXPECT_EQ(textOf("playerList/0/Label_39"), "邀请");
    EXPECT_TRUE(widget("playerList/0/btnInvite").isEnabled());

    click("inviteOnekey");
    // One single invitation and then one for each of the two friends listed make three.
    EXPECT_EQ(sent<CS_MULTI_INVITE>().size(), 3U);
    EXPECT_FALSE(widget("inviteOnekey").isEnabled());
    EXPECT_FALSE(widget("playerList/1/btnInvite").isEnabled());
    click("guild");
    EXPECT_TRUE(showsText("暂无符合条件的在线帮派成员"));
}

TEST_F(DupMultiInvitations, LongListsOfFriendsToInviteAndOfInvitationsScrollOnWholeRows) {
    // Twenty online friends of the level, of the longest names and fights of eight digits; as many invitations.
    SC_FRIEND_LIST friends;
    // The lowest fight is 23,456,789 - 19 * 400,000 = 15,856,789, so the column keeps eight digits
    // all the way down. The made-up names are replaced by the longest ones.
    for (int at = 0; at < 20; ++at) {
        FriendEntry one = friendOf(std::to_string(300 + at), 50, 1, 23'456'789 - at * 400'000, at % 3 == 0 ? 12 : 0);
        one.friend_name = LongNames::player(static_cast<std::size_t>(at));
        friends.friends.push_back(one);
    }
    receive(friends);
    room({member(SELF, 1, 1), member(MATE, 1)});
    openInvite();
    inspectThroughList<DupMultiHelpView>("playerList", "many friends");
    // As many guild mates: their list opens at its top, wherever the friends' list was left.
    GuildMates::addOnline(20, 500, 40);
    click("guild");
    EXPECT_EQ(widget<zel::PagedGridView>("playerList").getBeginIndex(), 0);
    // Going back to the friends also starts at the top; the place where their list was left is not
    // kept.
    click("friends");
    EXPECT_EQ(widget<zel::PagedGridView>("playerList").getBeginIndex(), 0);
    // The invitations are shown in this same window, so it is closed before it is opened for them.
    game().ui().close("DupMultiHelpView");
    step();
    // Twenty leaders of their own strength, some of them VIP.
    constexpr std::int64_t STRONGEST = 18'600, STEP = 470;
    // Each invitation needs a room id of its own, since a room is listed once. The weakest fight
    // is 18,600 - 19 * 470 = 9,670, and the names start at 20 to differ from the friends' above.
    for (int at = 0; at < 20; ++at) {
        invitation(100 + at, LongNames::player(static_cast<std::size_t>(at + 20)), STRONGEST - at * STEP,
                   at % 3 == 0 ? 3 + at % 5 : 0);
    }
    DupMainController::get().openDupMultiApplyList();
    step();
    inspectThroughList<DupMultiHelpView>("applyList", "many invitations");
}

// A button whose cool-down has ended counts again from 5 at the next invitation; closing the window ends a count at
// once, and the count goes on nowhere once the window opens again.
TEST_F(DupMultiInvitations, AnInviteCountsAgainAfterItsCoolDownAndClosingTheWindowEndsTheCount) {
    receive(SC_FRIEND_LIST{.friends = {friendOf("11", 45, 1, 3000)}});
    room({member(SELF, 1, 1), member(MATE, 1)});
    openInvite();
    click("playerList/0/btnInvite");
    // Just past the five seconds the button is free again, so the second click counts as a new
    // invitation.
    advance(5.05s);
    click("playerList/0/btnInvite");
    EXPECT_EQ(sent<CS_MULTI_INVITE>().size(), 2U);
    EXPECT_EQ(textOf("playerList/0/Label_39"), "5秒");
    EXPECT_FALSE(widget("playerList/0/btnInvite").isEnabled());
    advance(2s);
    EXPECT_EQ(textOf("playerList/0/Label_39"), "3秒");

    // The window closes with 3 s still to count.
    game().ui().close("DupMultiHelpView");
    step();
    openInvite();
    EXPECT_EQ(textOf("playerList/0/Label_39"), "邀请");
    EXPECT_TRUE(widget("playerList/0/btnInvite").isEnabled());
    // Four seconds outlast the 3 that were left, so a count still running from the closed window
    // would have shown itself by now.
    advance(4s);
    EXPECT_EQ(textOf("playerList/0/Label_39"), "邀请") << "the closed window's count shows nothing";
}

// The row goes a moment after an answer; a second tap meanwhile would ask to join again and be refused (2140).
TEST_F(DupMultiInvitations, AnInvitationIsAnsweredOnce) {
    // The name contains colour markup, which the list has to print as plain characters instead of
    // colouring the name.
    invitation(31, "<font color='#ff0000'>萧临渊</font>");
    invitation(32);
    DupMainController::get().openDupMultiApplyList();
    step();
    EXPECT_EQ(textOf("applyList/0/playerName"), "<font color='#ff0000'>萧临渊</font>") << "a name is shown as typed";
    panel(3);
    click("applyList/0/btnAgree");
    // No time passes between the two clicks, so the answered row is still there and only its own
    // lock holds back a second request.
    click("applyList/0/btnAgree");
    EXPECT_EQ(sent<CS_MULTI_JOIN_ROOM>().size(), 1U);
    advance(100ms);
    // Row 0 now belongs to room 32. The lock set by the answer for room 31 must not pass to it, or
    // that invitation could not be accepted.
    EXPECT_TRUE(widget("applyList/0/btnAgree").isEnabled()) << "the next invitation's row answers again";
}

TEST_F(DupMultiInvitations, InvitationsOfOneRoomShowOnceAndTheLastAnswerClosesTheWindow) {
    invitation(31, "萧临渊");
    // This second invitation for room 31 carries the default name. It adds no row and does not
    // replace the first one's name, so three messages make two rows.
    invitation(31);
    invitation(32);
    DupMainController::get().openDupMultiApplyList();
    step();
    ASSERT_TRUE(isOpen<DupMultiHelpView>());
    EXPECT_FALSE(window().isShowInviteView());
    inspect<DupMultiHelpView>("invitations");
    EXPECT_EQ(textOf("applyList/0/playerName"), "萧临渊") << "the room's first invitation names it";
    EXPECT_FALSE(isVisible("applyList/2"));
    EXPECT_EQ(textOf("applyList/0/dupName"), "组队秘境·火");

    panel(3);
    click("applyList/0/btnAgree");
    EXPECT_EQ(lastSent<CS_MULTI_JOIN_ROOM>().room_id, 31);
    advance(100ms);
    EXPECT_FALSE(isVisible("applyList/1"));
    // Room 31 went with the answer, leaving 32 in row 0, so the new invitation for 33 becomes row
    // 1.
    invitation(33);
    EXPECT_TRUE(isVisible("applyList/1")) << "an invitation arriving while the list is open joins it";
    // Refusing 32 leaves 33 in the list and the window open; refusing 33 empties the list, and the
    // window closes by itself.
    click("applyList/0/btnDisagree");
    advance(100ms);
    EXPECT_TRUE(isOpen<DupMultiHelpView>());
    click("applyList/0/btnDisagree");
    advance(100ms);
    EXPECT_FALSE(isOpen<DupMultiHelpView>());
}

}  // namespace
