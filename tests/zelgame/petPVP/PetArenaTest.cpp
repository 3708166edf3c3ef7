/*
 * Drives the pet arena's windows and model with server messages built here, and checks what is
 * shown, sent and remembered. The fixture's helpers feed in a main view, a line-up or a fight's
 * answer through receive; the tests then tap widgets by path and read the requests that went out.
 * Controller, model, game data and guide are reached through static accessors, so a message
 * changes the same state that the windows read. A challenge needs a pet in the arena line-up
 * first, and countdowns and replays need the test to move time on. Many expected names and ids
 * rest on the default main view, where the player holds rank 12 and faces ranks 9 to 11.
 */
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "protocol/PetPVPProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/formation.h"
#include "support/GuideArrows.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/SampleCompanions.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/petFight/view/PetFightReportEndView.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPRankView.h"
#include "zelgame/petPVP/view/PetPVPRecordView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/petPVP/view/PetPVPTipsView.h"

namespace {

using namespace BattleReports;
using namespace std::chrono_literals;

// Tells the arena's line-up from other formation types, both in the formation messages fed in here
// and in the request the main window sends.
constexpr int ARENA = PetConst::FormationType::PVP;
// Report id of the newest record in the list; older records count up from it, so a replay request
// shows which row was tapped.
constexpr std::int64_t REPLAYED = 501;
// In seconds, the unit of the server time it is subtracted from.
constexpr std::int64_t HOUR = 3600;

/// A player of the arena by his rank: his name, and a head that a player of that sex may choose.
struct Rival {
    const char* name;
    int head;
};
// The remainder wraps the rank into the list, so a rank past its end still finds a rival: 9 gives
// index 3, and so does 15. The neighbouring ranks 9, 10 and 11 get three different names, which
// lets a test tell the cards apart. The list is static, so the returned reference stays valid.
const Rival& rivalOf(int rank) {
    static const std::vector<Rival> rivals{{"林听雨", 2002}, {"萧临渊", 1002}, {"苏念瑶", 2003},
                                           {"沈若溪", 2004}, {"江景行", 1003}, {"宁远舟", 1004}};
    return rivals.at(static_cast<std::size_t>(rank) % rivals.size());
}

std::string targetName(int rank) {
    return rivalOf(rank).name;
}

/// His line-up's power is what its three companions bring, half of it the first's.
PetPVPTarget target(int rank) {
    // A multiple of 1000, so the division by ten below leaves no remainder and the shares add up
    // to exactly this power.
    const std::int64_t power = 1000 * rank;
    std::vector<PetPVPTargetPet> pets;
    // Each pair is a place and its share in tenths. For rank 9 the power of 9000 splits into 4500,
    // 2700 and 1800.
    for (const auto& [place, share] : {std::pair{0, 5}, {1, 3}, {2, 2}}) {
        // Shifting by the place gives one line-up three consecutive samples; rank 9 asks for 9, 10
        // and 11.
        const auto& kind = SampleCompanions::companion(rank + place);
        pets.push_back({.tid = kind.tid, .dress = kind.dress, .star = 3, .level = 30, .fight = power * share / 10});
    }
    // The id is built from the rank, so a sent challenge can be checked by it: rank 10 is "p10".
    return {.player_id = "p" + std::to_string(rank),
            .rank = rank,
            .name = targetName(rank),
            .head = rivalOf(rank).head,
            .vip_lv = rank % 3,
            .pet_fight = power,
            .formation_id = 2,
            .pet_list = pets};
}

class PetArena : public InGame {
protected:
    // The targets go in by ascending rank, 9 to 11, while the window lays them out the other way
    // round. cdTime is a moment in server time, not a length, so callers add the seconds they want
    // to the current server time; zero stands for no cool-down.
    void receiveMainView(int rank = 12, std::int64_t cdTime = 0, int canFight = 1, int buyTimes = 1) {
        receive(SC_PET_PVP_MAIN_VIEW{.rank = rank,
                                     .fame_reward = 2000,
                                     .targets = {target(9), target(10), target(11)},
                                     .fight_times = 2,
                                     .total_times = 5,
                                     .buy_times = buyTimes,
                                     .award_state = 1,
                                     .cd_time = cdTime,
                                     .can_fight = canFight});
    }
    // Gives the player one pet and posts it in the arena. The formation refers to the pet by its
    // id "a", so the pet list goes in first.
    void receiveArenaFormation() {
        receive(SC_PET_LIST{.pets = {{.id = "a",
                                      .tid = 101,
                                      .name = "青鸾",
                                      .level = 30,
                                      .star = 3,
                                      .dress = 4100,
                                      .attr_list = {{AttributeConsts::PET_TURNFIGHT, 8650}}}}});
        receive(SC_FORMATION_INFO{ARENA, 1, {{1, {{.pos = 4, .id = "a", .type = 1, .fight = 8650}}}}});
    }
    // Answers a challenge with the report to replay, a new rank of 9 and 50 fame. Unlike
    // receiveMainView it takes the cool-down as seconds left and turns it into a moment itself.
    void fightReply(PetBattleReport report, std::int64_t cdLeft = 0) {
        receive(SC_PET_PVP_FIGHT_TARGET{.report = std::move(report),
                                        .rank = 9,
                                        .fame = 50,
                                        .award_state = 1,
                                        .cd_time = GameData::get().getServerTime() + cdLeft,
                                        .fight_times = 1});
    }
    // Looks the model up at each call rather than keeping a reference across a return to login.
    PetPVPModel& model() { return PetPVPController::getModel(); }
};

TEST_F(PetArena, TheMainWindowShowsTheTargetsRightToLeftAndChallengesTheSecondCard) {
    receiveArenaFormation();
    open<PetPVPMainView>();
    // Opening the window asks for the arena's formation even though one has already been received.
    EXPECT_EQ(lastSent<CS_FORMATION_INFO>().type, ARENA);
    receiveMainView();
    advance(1s);
    inspect<PetPVPMainView>();
    // With three targets the order is reversed: card 1 holds the last one, rank 11, and card 3 the
    // first, rank 9. Card 2 is rank 10 either way.
    EXPECT_EQ(textOf("card1/labName"), targetName(11));
    EXPECT_EQ(textOf("card3/labName"), targetName(9));
    EXPECT_EQ(textOf("remainTimes"), "2/5");
    EXPECT_EQ(textOf("labMyRank"), "12");

    // The guide's challenge takes the middle card, hence "p10".
    PetPVPController::get().guideFight();
    EXPECT_EQ(lastSent<CS_PET_PVP_FIGHT_TARGET>().player_id, "p10");
    // The rank held when the challenge goes out is kept, since the answer brings a new one.
    EXPECT_EQ(model().getRankCache(), 12);
    // A tap on the card itself opens the rival's details; only its btnFight challenges.
    click("card1");
    ASSERT_TRUE(isOpen<PetPVPTipsView>());
    inspect<PetPVPTipsView>();
    EXPECT_EQ(textOf("labName"), targetName(11));
    // Each companion's level shows over its head, not under the head's pictures.
    EXPECT_GT(
        PictureLook::pixelsDrawnOver(game().director(), widget("petCell1/labLevel"), textFrameOf("petCell1/labLevel")),
        0);
}

// No line-up is received here, so the tap ends in a message and no request leaves.
TEST_F(PetArena, AChallengeWithoutAnArenaPetIsRefused) {
    open<PetPVPMainView>();
    receiveMainView();
    advance(1s);
    click("card2/btnFight");
    EXPECT_TRUE(sent<CS_PET_PVP_FIGHT_TARGET>().empty());
    EXPECT_TRUE(showsText("请至少上阵一位美人"));
}

TEST_F(PetArena, TheGuideLeadsToFillingAnEmptyLineUpBeforeItsChallenge) {
    namespace Id = GuideDefine::GUIDE_ID;
    // The guide is shared state, and the second half of the test carries on from the step that the
    // first half left it in.
    GuideController& guide = GuideController::get();
    // The hall's step opens the arena.
    guide.doGuide(nullptr, Id::PET_FIGHT, 2);
    ASSERT_TRUE(isOpen<PetPVPMainView>());
    receiveMainView();
    advance(1s);
    EXPECT_TRUE(guideArrowPointsAt("btnFormation"));
    EXPECT_TRUE(showsText("请至少上阵一位美人"));
    // Beside the button, over the first card's foot, the bubble leaves the challenges' count under it whole.
    EXPECT_THAT(seenUnderGuideBubble(*view<PetPVPMainView>().getRootWidget()),
                testing::Not(testing::Contains(testing::HasSubstr("剩余次数"))));
    inspect<PetPVPMainView>("guide to the line-up");
    // The tap on the guide's button leads to the line-up window instead of a challenge, because no
    // pet is posted yet.
    click("guideBtn");
    step();
    EXPECT_TRUE(game().ui().isOpened("PetFormationView"));
    EXPECT_TRUE(sent<CS_PET_PVP_FIGHT_TARGET>().empty());

    // With a pet in the line-up the guide points at the challenge, which goes out.
    receiveArenaFormation();
    // Closing the line-up window brings the arena back; the step after it lets the guide choose
    // its target again, now from the filled line-up.
    game().ui().close("PetFormationView");
    step();
    ASSERT_TRUE(guideArrowPointsAt("btnFight"));
    click("guideBtn");
    EXPECT_EQ(lastSent<CS_PET_PVP_FIGHT_TARGET>().player_id, "p10");
    EXPECT_TRUE(guide.checkGuideById(Id::PET_FIGHT, 3));
}

// Without this the guide would go on pointing at a window that is no longer there.
TEST_F(PetArena, LeavingTheArenaBeforeItsChallengeEndsTheGuide) {
    GuideController& guide = GuideController::get();
    guide.doGuide(nullptr, GuideDefine::GUIDE_ID::PET_FIGHT, 2);
    receiveMainView();
    advance(1s);
    close<PetPVPMainView>();
    EXPECT_FALSE(guide.getGuideState());
}

// A second tap would spend a second challenge, or claim again, before the first answer has come.
TEST_F(PetArena, AChallengeAndTheFameClaimWaitForTheirAnswers) {
    // A posted pet is needed, or the taps would be refused for the empty line-up and the count
    // would say nothing about waiting.
    receiveArenaFormation();
    open<PetPVPMainView>();
    receiveMainView();
    advance(1s);
    click("card2/btnFight");
    click("card2/btnFight");
    EXPECT_EQ(sent<CS_PET_PVP_FIGHT_TARGET>().size(), 1U);
    // Each kind of answer is tried in turn: first a failure, then a fight's report. A lock that
    // only one of them released would leave the player unable to challenge.
    receive(SC_PET1V1_CHALLENGE_FAIL{});
    click("card2/btnFight");
    EXPECT_EQ(sent<CS_PET_PVP_FIGHT_TARGET>().size(), 2U) << "a failed challenge frees the next";
    // The reply leaves one challenge and no cool-down, so only the lock could stop the third tap.
    fightReply(duel({}, 0));
    close<PetPVPDefeatView>();
    close<PetFightView>();
    click("card2/btnFight");
    EXPECT_EQ(sent<CS_PET_PVP_FIGHT_TARGET>().size(), 3U) << "so does the fight";

    click("btnGetReward");
    click("btnGetReward");
    EXPECT_EQ(sent<CS_PET_PVP_GET_FAME>().size(), 1U);
    // The refusal carries the id of the claim's packet, which ties the general error message to
    // this request.
    receive(SC_SYS_ERROR{.packet_id = CS_PET_PVP_GET_FAME::ID, .text_id = 1});
    takeWarnings();
    click("btnGetReward");
    EXPECT_EQ(sent<CS_PET_PVP_GET_FAME>().size(), 2U) << "a refusal frees the claim";
}

TEST_F(PetArena, TheResultFollowsTheReplayAndItsButtonClosesTheBattleScreen) {
    receiveMainView();
    // One attack gives the replay something to play, so the result has to wait for it.
    fightReply(duel({attack(1, 1, 0, {hurt(2, 2000)})}));
    EXPECT_TRUE(isOpen<PetFightView>());
    EXPECT_FALSE(isOpen<PetPVPSuccessView>());
    // Waits for the result rather than for a fixed time, so the test does not depend on the
    // replay's length.
    advanceUntil([&] { return isOpen<PetPVPSuccessView>(); });
    inspect<PetPVPSuccessView>();
    EXPECT_EQ(textOf("labFame"), "50");
    // One tap must close both windows, the result and the battle screen behind it.
    click("btnOk");
    EXPECT_FALSE(isOpen<PetFightView>());
    EXPECT_FALSE(isOpen<PetPVPSuccessView>());
}

// With nothing to replay there is no end of a replay to wait for, so the result must not depend on
// one.
TEST_F(PetArena, AReportWithoutActionsOpensTheDefeatAtOnce) {
    receiveMainView();
    fightReply(duel({}, 0));
    ASSERT_TRUE(isOpen<PetPVPDefeatView>());
    inspect<PetPVPDefeatView>();
    EXPECT_TRUE(showsText("很遗憾挑战失败"));
}

TEST_F(PetArena, ACoolDownOfHalfAnHourBlocksChallengingAndASecondLessDoesNot) {
    receiveMainView();
    // The limit lies at 1800 seconds: 1799 left still allows a challenge, 1800 does not. A short
    // cool-down may therefore be running while challenges stay open.
    fightReply(duel({}), 1799);
    EXPECT_TRUE(model().getCanFight());
    fightReply(duel({}), 1800);
    EXPECT_FALSE(model().getCanFight());
}

TEST_F(PetArena, AReturnToLoginDuringTheReplayOpensNoResultAndForgetsTheArena) {
    receiveMainView();
    fightReply(duel({attack(1, 1, 0, {hurt(2, 10)})}));
    // Leaves while the replay is still pending; a result opened afterwards would appear over the
    // login.
    game().doBackLogin();
    advance(3s);
    EXPECT_FALSE(isOpen<PetPVPSuccessView>());
    EXPECT_FALSE(isOpen<PetPVPDefeatView>());
    // The rank was 12 before, so zero shows that the model was emptied and not merely left alone.
    EXPECT_EQ(model().getRank(), 0);
    EXPECT_FALSE(model().getBuyTimes());
}

TEST_F(PetArena, ASecondResultWithinTheDipKeepsTheMusicLevelTheFirstRemembered) {
    receiveMainView();
    fightReply(duel({}));
    EXPECT_DOUBLE_EQ(game().audio().getBGScale(), 0.7);
    close<PetPVPDefeatView>();
    advance(0.2s);
    fightReply(duel({}));
    advance(0.6s);
    EXPECT_DOUBLE_EQ(game().audio().getBGScale(), 1);
}

// The price is the seconds divided by 120, rounded up: 120 costs 1, 121 costs 2, and 3599 costs 30
// because the thirtieth two minutes have begun.
TEST_F(PetArena, TheCoolDownTurnsRedAndItsClearingCostsOneUnitPerTwoMinutesBegun) {
    EXPECT_EQ(PetPVPModel::clearPrice(1), 1);
    EXPECT_EQ(PetPVPModel::clearPrice(120), 1);
    EXPECT_EQ(PetPVPModel::clearPrice(121), 2);
    EXPECT_EQ(PetPVPModel::clearPrice(3599), 30);
    open<PetPVPMainView>();
    // 95 seconds show as 01:35 and fall within the first two minutes, so the offer below names a
    // price of 1.
    receiveMainView(12, GameData::get().getServerTime() + 95, 0);
    advance(0.1s);
    EXPECT_EQ(textOf("cdTime"), "01:35");
    EXPECT_FALSE(widget("btnClearTime").isGrayEnabled());
    click("btnClearTime");
    EXPECT_TRUE(showsText("是否花费1元宝清除冷却时间？"));
}

TEST_F(PetArena, TheClearButtonGreysWhileNoCoolDownIsLeftAndStillSaysWhy) {
    open<PetPVPMainView>();
    receiveMainView(12, GameData::get().getServerTime() + 2, 0);
    advance(0.1s);
    EXPECT_FALSE(widget("btnClearTime").isGrayEnabled());
    // Two seconds were left and 3.1 have passed, so the window has to grey the button by its own
    // count, without a new message.
    advance(3s);
    EXPECT_EQ(textOf("cdTime"), "00:00");
    EXPECT_TRUE(widget("btnClearTime").isGrayEnabled()) << "the count ran out";
    // A greyed button still takes the tap, and answers with the reason instead of an offer to pay.
    click("btnClearTime");
    EXPECT_TRUE(showsText("当前没有冷却时间"));
    EXPECT_FALSE(showsText("是否花费1元宝清除冷却时间？"));
    // The message allows challenges and yet has 600 seconds left: the button follows the time, not
    // that flag.
    receiveMainView(12, GameData::get().getServerTime() + 600, 1);
    advance(0.1s);
    EXPECT_FALSE(widget("btnClearTime").isGrayEnabled()) << "a new cool-down";
}

TEST_F(PetArena, PurchasesStopAtTheFirstRowAboveThePlayersVip) {
    // Two purchases are already made. VIP 0 passes the first two rows and has none left; VIP 3
    // passes four, which leaves two.
    receiveMainView(12, 0, 1, 2);
    // The sample rows ask VIP 0, 0, 1, 3, 5 and 8; a player without VIP may make two.
    EXPECT_EQ(model().purchasesLeft(0), 0);
    EXPECT_EQ(model().purchasesLeft(3), 2);
    EXPECT_EQ(model().nextPurchasePrice(), 60);
    // The 6 is the new total of challenges. Up from 5, it also takes the challenges left from 2 to
    // 3 and the purchases made from 2 to 3.
    receive(SC_PET_PVP_BUY_TIMES{6});
    EXPECT_EQ(model().getFightTimes(), 3);
    EXPECT_EQ(model().getTotalTimes(), 6);
    EXPECT_EQ(model().getBuyTimes(), 3);
}

// A second offer before the first purchase's answer would name the price of the purchase already made.
TEST_F(PetArena, APurchaseIsOfferedAgainOnlyAfterTheAnswerOfTheLast) {
    open<PetPVPMainView>();
    // Starts with no purchase made, since a player without VIP may make two and this test needs
    // both.
    receiveMainView(12, 0, 1, 0);
    advance(1s);
    click("btnBuyTimes");
    click("btn_sure");
    EXPECT_EQ(sent<CS_PET_PVP_BUY_TIMES>().size(), 1U);
    click("btnBuyTimes");
    EXPECT_FALSE(isVisible("btn_sure")) << "no offer while the purchase waits";
    receive(SC_PET_PVP_BUY_TIMES{6});
    click("btnBuyTimes");
    click("btn_sure");
    EXPECT_EQ(sent<CS_PET_PVP_BUY_TIMES>().size(), 2U);
}

TEST_F(PetArena, RefreshCountsDownAlsoWhileTheWindowIsClosed) {
    open<PetPVPMainView>();
    receiveMainView();
    click("btnRefresh");
    EXPECT_EQ(sent<CS_PET_PVP_REFRESH_TARGET>().size(), 1U);
    close<PetPVPMainView>();
    // The wait must run on without its window: 2.1 seconds after the tap the reopened button shows
    // 3, and by 5.2 seconds it offers the refresh again.
    advance(2.1s);
    open<PetPVPMainView>();
    EXPECT_EQ(textOf("btnRefresh"), "3秒");
    advance(3.1s);
    EXPECT_EQ(textOf("btnRefresh"), "刷新对手");
}

TEST_F(PetArena, TheRankingShowsConsecutivePlacesAndTheOwnRowOutsideIt) {
    // Rank 5 is left out on purpose: the list ends at the gap, so four of these five rows count
    // and rank 6 does not show.
    const std::vector<PetPVPRankRow> rows{
        {.rank = 1,
         .player_id = "p1",
         .name = "林清歌",
         .level = 62,
         .fight = 43200,
         .guild_name = "青云阁",
         .vip_lv = 3},
        {.rank = 2, .player_id = "p2", .name = "沈若溪", .level = 58, .fight = 39600, .guild_name = "听雨楼"},
        {.rank = 3,
         .player_id = "p3",
         .name = "宁远舟",
         .level = 55,
         .fight = 31800,
         .guild_name = "青云阁",
         .vip_lv = 1},
        {.rank = 4, .player_id = "p4", .name = "苏念瑶", .level = 51, .fight = 27500},
        {.rank = 6, .player_id = "p6", .name = "江景行", .level = 47, .fight = 22100, .guild_name = "烟雨门"}};
    // The player's own row tells the power of the line-up he defends the arena with.
    constexpr std::int64_t LINE_UP_FIGHT = 8650 + 7240;
    receive(SC_PET_LIST{.pets = {{.id = "a",
                                  .tid = 101,
                                  .name = "青鸾",
                                  .level = 30,
                                  .star = 3,
                                  .dress = 4100,
                                  .attr_list = {{AttributeConsts::PET_TURNFIGHT, 8650}}},
                                 {.id = "b",
                                  .tid = 102,
                                  .name = "霜华",
                                  .level = 28,
                                  .star = 3,
                                  .dress = 4110,
                                  .attr_list = {{AttributeConsts::PET_TURNFIGHT, 7240}}}}});
    // The posts carry no power of their own here, so the sum expected below has to come from the
    // two pets' attributes.
    receive(SC_FORMATION_INFO{ARENA, 1, {{1, {{.pos = 4, .id = "a", .type = 1}, {.pos = 5, .id = "b", .type = 1}}}}});
    receive(SC_PET_PVP_RANK_VIEW{rows});
    ASSERT_TRUE(isOpen<PetPVPRankView>());
    inspect<PetPVPRankView>();
    EXPECT_EQ(model().getRankList().size(), 4U);
    EXPECT_EQ(textOf("myRank/labRank"), "未上榜");
    EXPECT_EQ(textOf("myRank/labFight"), std::to_string(LINE_UP_FIGHT));
    EXPECT_NE(widget("gdRank/0").getBackground(), widget("myRank").getBackground()) << "his row is marked as his";
    // Where he stands in the list, his line there looks as his own row below it.
    receive(SC_PET_PVP_RANK_VIEW{{{.rank = 2, .player_id = MainPlayData::get().getPlayerId(), .name = "云长风"}}});
    // Grid rows count from zero, so rank 2 is row 1. The new row replaces the one held for that
    // rank.
    EXPECT_EQ(widget("gdRank/1").getBackground(), widget("myRank").getBackground());
    EXPECT_NE(widget("gdRank/0").getBackground(), widget("myRank").getBackground());
    // Only rank 1 is sent, and the rows held for the other ranks must survive it.
    receive(SC_PET_PVP_RANK_VIEW{{{.rank = 1, .name = "新一"}}});
    EXPECT_EQ(model().getRankData().at(4).rank, 4) << "a later ranking keeps the other rows";
}

// The result is read from the player's side, whoever challenged. In the first case the rival
// challenged (type 2) and the result is 0, so the text says that his challenge succeeded and the
// player's rank fell.
TEST_F(PetArena, TellsEachFightFromThePlayersSide) {
    struct Case {
        PetPVPRecord record;
        std::string text;
    };
    // The latest first, each taking up the rank that the one before it left: 4 to 6, kept at 6, 6 to 8.
    const Case cases[] = {
        {{.time = 0, .type = 2, .name = "叶知秋", .result = 0, .rank_change = 2, .org_rank = 6, .new_rank = 8},
         "【叶知秋】</font>挑战了您，挑战成功，您的排名降至"},
        {{.time = 0, .type = 1, .name = "<b>陆听风", .result = 1, .rank_change = 0, .org_rank = 6, .new_rank = 6},
         "挑战成功，您的排名仍为"},
        {{.time = 0, .type = 1, .name = "萧临渊", .result = 0, .rank_change = 2, .org_rank = 4, .new_rank = 6},
         "挑战失败，您的排名降至"},
    };
    SC_PET_PVP_RECORD records;
    for (const Case& one : cases) {
        const std::string line = PetPVPRecordView::describe(one.record, 0);
        EXPECT_NE(line.find(one.text), std::string::npos) << line;
        // A rival's name goes into rich text, so its markup must not reach the line as a working
        // tag.
        EXPECT_EQ(line.find("<b>"), std::string::npos) << "a name's markup shows as text";
        records.records.push_back(one.record);
    }
    // Older fights, won on the way up to 4, fill the list past what it shows at once.
    int rank = 4;
    for (const char* rival : {"温如玉", "楚青衣", "白露凝", "顾长歌", "江景行"}) {
        // Newest first, each older fight ends at the rank where the next newer one began: 6 to 4,
        // then 8 to 6, down to 14 to 12.
        records.records.push_back({.time = 0,
                                   .type = 1,
                                   .name = rival,
                                   .result = 1,
                                   .rank_change = 2,
                                   .org_rank = rank + 2,
                                   .new_rank = rank});
        rank += 2;
    }
    // The server's list of the latest fights opens their window, whose replay ends on a banner that names both sides.
    records.records.at(1).name = "陆听风";
    // Runs once all eight records are in, giving ids 501 to 508 and times one to eight hours ago,
    // so the first row stays the latest.
    for (std::size_t n = 0; n < records.records.size(); ++n) {
        records.records.at(n).report_id = REPLAYED + static_cast<std::int64_t>(n);
        records.records.at(n).time = GameData::get().getServerTime() - HOUR * static_cast<std::int64_t>(n + 1);
    }
    receive(records);
    inspect<PetPVPRecordView>();
    // Row 0 is the newest record, hence the first report id.
    click("gdRecord/0/btnReplay");
    EXPECT_EQ(lastSent<CS_LOOK_PET_BATTLE_REPORT>().report_id, REPLAYED);
    PetBattleReport report = duel({attack(1, 1, 0, {hurt(2, 10)})});
    report.id = REPLAYED;
    // The names come from the report's two camps; the rival's is taken from the record so that the
    // list, the banner and the bar can be compared.
    report.attack_camp.player_name = MainPlayData::get().playerName;
    report.defend_camp.player_name = records.records.front().name;
    receive(SC_LOOK_PET_BATTLE_REPORT{.report = report, .args = {PetFightConst::FightType::PVP}});
    advanceUntil([&] { return isOpen<PetFightReportEndView>(); });
    inspect<PetFightReportEndView>();
    EXPECT_TRUE(showsText(MainPlayData::get().playerName + "与叶知秋的战斗回放已结束"));
    EXPECT_EQ(textOf("wtBattle/topBar/labEnemyName"), "叶知秋") << "the replay's bar names the rival the banner names";
}

TEST_F(PetArena, TheCounterIsTheFirstFormationThatCountersItAndTheFirstFormationCountersNone) {
    // Formation 2 counters 3, and 5 counters 2. Nothing counters 1, so it gives itself back.
    EXPECT_EQ(PetPVPTipsView::counterOf(3), 2);
    EXPECT_EQ(PetPVPTipsView::counterOf(2), 5);
    EXPECT_EQ(PetPVPTipsView::counterOf(1), 1) << "the first formation names itself";

    receiveArenaFormation();
    open<PetPVPMainView>();
    receiveMainView();
    EXPECT_FALSE(isVisible("wtCounter")) << "no formation is named as countered by the first";
    // The line-up changes while the window is open, and the hint must follow without reopening it.
    // Formation 2 does counter another, as counterOf(3) shows, so the hint appears.
    receive(SC_FORMATION_INFO{ARENA, 2, {{2, {{.pos = 4, .id = "a", .type = 1}}}}});
    EXPECT_EQ(textOf("labCounter"), "乾坤阵");
    EXPECT_TRUE(isVisible("wtCounter"));
}

}  // namespace
