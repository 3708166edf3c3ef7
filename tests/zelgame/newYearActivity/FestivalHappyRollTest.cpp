// The festival lucky wheel: what a roll may be paid with, the marker's steps, the wheel's state and its reset, the page
// that spins or skips to the server's item with one roll in flight at a time, the bar of awards for rolls, and the
// award, log and rank windows.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "support/PictureLook.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/FestivalWheel.h"
#include "zelgame/newYearActivity/model/HappyRollSpin.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalHappyRollView.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace {

using namespace OperateActivityDefine;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The tests lean on where these prizes lie: the pill on a single cell, the kit on two, and the
// firework on none, as it is only an award for rolls.
constexpr int WHEEL_PILL = 1040001;
constexpr int WHEEL_SCROLL = 1140001;
constexpr int WHEEL_KIT = 32330002;
constexpr int WHEEL_FIREWORK = 32320001;
constexpr std::int64_t ONCE_COST = 100;
// Less than ten single rolls, which would cost 1000, so a ten-roll priced as ten singles would
// show up as wrong.
constexpr std::int64_t TEN_COST = 900;

// The wheel that the game keeps and the packets change. The rules tests build wheels of their own
// instead and need no running game.
FestivalWheel& rollState() {
    return NewYearActivityController::getModel().happyRoll();
}

/// Sixteen cells of a festival's prizes: the pill at cell 5, the kit at cells 3 and 12, scrolls at cells 1, 6 and 10,
/// and books, stones and gems between them.
std::vector<RewardRecord> wheelCells() {
    constexpr int BOOK = 2050001, STONE = 2030003, GEM = 2060001, BOUND_GOLD = 10002;
    // The list reads along the rows, and its index is one less than the cell: index 4 is the
    // pill's cell 5. Moving an entry changes the steps and the stopping cells that the tests
    // expect.
    return {{.tid = WHEEL_SCROLL, .num = 2}, {.tid = BOOK, .num = 5},       {.tid = WHEEL_KIT, .num = 3},
            {.tid = GEM, .num = 3},          {.tid = WHEEL_PILL, .num = 1}, {.tid = WHEEL_SCROLL, .num = 2},
            {.tid = BOUND_GOLD, .num = 50},  {.tid = STONE, .num = 2},      {.tid = BOOK, .num = 2},
            {.tid = WHEEL_SCROLL, .num = 5}, {.tid = GEM, .num = 1},        {.tid = WHEEL_KIT, .num = 1},
            {.tid = STONE, .num = 5},        {.tid = BOOK, .num = 10},      {.tid = BOUND_GOLD, .num = 20},
            {.tid = GEM, .num = 6}};
}

// One money type serves both prices. The default of 0 lets either gold or bound gold pay the whole
// price. The awards for rolls stand at 1, 5 and 10, and the two rank bands cover the first place
// and places 2 to 5.
SC_HAPPY_ROLL_CFG wheelConfig(int onceType = 0) {
    return {
        .one_price = ONCE_COST,
        .one_money_type = onceType,
        .ten_price = TEN_COST,
        .ten_money_type = onceType,
        .items = wheelCells(),
        .active_awards = {{.need_active = 1, .tid = WHEEL_PILL, .num = 1},
                          {.need_active = 5, .tid = WHEEL_KIT, .num = 2},
                          {.need_active = 10, .tid = WHEEL_FIREWORK, .num = 3}},
        .rank_awards = {{.sort_up = 1, .sort_low = 1, .need_happy = 500, .awards = {{.tid = WHEEL_PILL, .num = 5}}},
                        {.sort_up = 2, .sort_low = 5, .need_happy = 200, .awards = {{.tid = WHEEL_KIT, .num = 5}}}}};
}

/// Times are seconds after a day in the festival.
HappyRollLog wheelLog(std::int64_t id, std::int64_t time, std::string tid, std::string name = "花间酒") {
    // A fixed base keeps the order and the printed times the same on each run; the tests choose
    // only the seconds after it.
    constexpr std::int64_t FESTIVAL_DAY = 1769904000;
    return {.log_id = id, .time = FESTIVAL_DAY + time, .player_name = std::move(name), .tid = std::move(tid), .num = 1};
}

/// Ten rolls: nine of the wheel's prizes as they came, then the tenth, where the wheel stops.
std::vector<RewardRecord> tenDrawn(int tenth) {
    // The first nine cells already hold the pill, the kit and the scroll. A target found by
    // anything but its place in the draw would therefore often be the wrong one.
    constexpr std::size_t FIRST_NINE = 9;
    const auto cells = wheelCells();
    std::vector<RewardRecord> items(cells.begin(), cells.begin() + FIRST_NINE);
    items.push_back({.tid = tenth, .num = 1});
    return items;
}

TEST(FestivalWheelRules, AFreeRollPaysOnlyForASingleRollAndGoldAndBoundGoldNeverAddUp) {
    // A wheel's rule and free rolls, the number of rolls wanted and the player's two purses, with
    // the answer expected for them.
    struct Case {
        int rule;
        int freeRolls;
        int count;
        std::int64_t gold;
        std::int64_t bindGold;
        bool isEnough;
    };
    const std::int64_t cost = ONCE_COST;
    // The fifth case is the one against adding up: 99 gold and 99 bound gold make 198, well over
    // the price of 100, but neither is enough alone. In the third, 500 bound gold does not help
    // where only gold is taken. The second shows that one free roll does nothing towards ten.
    for (const Case& c : {Case{0, 1, 1, 0, 0, true}, Case{0, 1, 10, 0, 0, false},
                          Case{FestivalWheel::GOLD_ONLY, 0, 1, cost - 1, cost * 5, false},
                          Case{FestivalWheel::GOLD_ONLY, 0, 1, cost, 0, true}, Case{0, 0, 1, cost - 1, cost - 1, false},
                          Case{0, 0, 1, 0, cost, true}, Case{0, 0, 10, TEN_COST, 0, true}}) {
        // A new wheel for each case, so no free roll or money rule carries over from the one
        // before.
        FestivalWheel roll;
        roll.initPanel(wheelConfig(c.rule));
        roll.initPlayer({.free_times = c.freeRolls});
        EXPECT_EQ(roll.isEnoughRoll(c.count, c.gold, c.bindGold), c.isEnough)
            << "rule " << c.rule << ", free " << c.freeRolls << ", count " << c.count << ", gold " << c.gold
            << ", bound " << c.bindGold;
    }
}

TEST(FestivalWheelRules, TheMarkerTakesTwentyQuickStepsThenSlowOnesToTheFirstCellOfTheItem) {
    // The cells that hold the item, then the steps the marker must take and the cell it must end
    // on.
    struct Case {
        std::vector<int> targets;
        int steps;
        int stopsAt;
    };
    // A new spin starts at cell 1 of 16. Twenty steps lead to 21, which is cell 5, so the pill
    // needs no more. The kit needs seven slow steps on to cell 12, the first of its cells met from
    // there, though cell 3 has the lower number. With no target at all it takes one slow round of
    // sixteen and ends on cell 5 again.
    for (const Case& c : {Case{{5}, 20, 5}, Case{{3, 12}, 27, 12}, Case{{}, 36, 5}}) {
        HappyRollSpin spin;
        spin.start(c.targets);
        double seconds = 0;
        while (spin.isRunning()) {
            // The step's time is read before arrive counts the step, since the time belongs to the
            // step about to be made.
            seconds += spin.stepTime();
            spin.arrive();
        }
        EXPECT_EQ(spin.stepCount(), c.steps);
        EXPECT_EQ(spin.currentCell(), c.stopsAt);
        // The kit's 27 steps take 20 times 0.06 and 7 times 0.08, together 1.76 seconds.
        EXPECT_NEAR(seconds, 20 * 0.06 + (c.steps - 20) * 0.08, 1e-9);
    }
    HappyRollSpin again;
    again.start({5});
    while (again.isRunning()) again.arrive();
    // The same object is started again without a reset, so its count of steps must begin anew
    // while its cell stays where it was.
    again.start({5});
    EXPECT_DOUBLE_EQ(again.stepTime(), HappyRollSpin::QUICK_STEP_SECONDS) << "each spin starts quick";
    EXPECT_EQ(again.nextCell(), 6) << "from where the last one stopped";
    while (again.isRunning()) again.arrive();
    EXPECT_EQ(again.stepCount(), 32) << "twenty steps reach cell 9, and twelve more cell 5";
}

TEST(FestivalWheelRules, TheTargetIsTheTenthItemOrTheLastOfAShorterDrawAndLogsSortNewestThenHighestId) {
    // The pill is also the fifth of these ten, so this case alone does not tell place from first
    // match; the three different items on the next line do.
    EXPECT_EQ(FestivalWheel::targetTid(tenDrawn(WHEEL_PILL)), WHEEL_PILL);
    EXPECT_EQ(FestivalWheel::targetTid({{.tid = WHEEL_KIT}, {.tid = WHEEL_PILL}, {.tid = WHEEL_SCROLL}}), WHEEL_SCROLL);
    EXPECT_EQ(FestivalWheel::targetTid({{.tid = WHEEL_KIT}}), WHEEL_KIT);
    // An empty draw has no target, and the caller is given nothing rather than an id to look for.
    EXPECT_EQ(FestivalWheel::targetTid({}), std::nullopt);
    // The highest id, 9, has the oldest time and must come last: the id only decides between the
    // two entries of time 200.
    std::vector<HappyRollLog> logs{wheelLog(1, 100, "1"), wheelLog(3, 200, "1"), wheelLog(2, 200, "1"),
                                   wheelLog(9, 50, "1")};
    FestivalWheel::sortLogs(logs);
    std::vector<std::int64_t> ids;
    for (const auto& log : logs) ids.push_back(log.log_id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 2, 1, 9}));
    // A log carries its item's id as text, and text that is not a number gives no id instead of a
    // wrong one.
    EXPECT_EQ(FestivalWheel::logTid(wheelLog(1, 1, "1040001")), WHEEL_PILL);
    EXPECT_EQ(FestivalWheel::logTid(wheelLog(1, 1, "药")), std::nullopt);
}

// Sets the wheel's activity running and leaves the wheel itself unconfigured, so a test can send
// its packets before or after it opens the page.
class FestivalHappyRoll : public InGame {
protected:
    void SetUp() override {
        // The base has to come first: it brings up the game whose server clock is read and whose
        // packets are received below.
        InGame::SetUp();
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 47,
                                                 .activity_type = TypeFestivalHappyRoll,
                                                 .state = StateOpen,
                                                 .start_time = now - 60,
                                                 .end_time = now + 86400,
                                                 .view_params = R"({"theme": 1})"}}});
        // Enough for five ten-rolls. Bound gold stays at nothing, so gold pays unless a test says
        // otherwise.
        MainPlayData::get().gold = 5000;
        MainPlayData::get().bindGold = 0;
    }
    // Sends the wheel's set-up and then the player's own state. The claimed awards are named by
    // the rolls they need, such as 1 or 5, and not by their place on the bar.
    void configure(int freeRolls = 0, int today = 0, std::vector<int> claimed = {}) {
        receive(wheelConfig());
        receive(SC_HAPPY_ROLL_INFO{.free_times = freeRolls,
                                   .happy_value = 300,
                                   .today_times = today,
                                   .got_active_awards = std::move(claimed)});
    }
    // Goes through the festival window, so the page stands inside it, and closing
    // FestivalActivityView takes the page along.
    void openPage() {
        NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalHappyRoll);
        ASSERT_TRUE(isOpen<FestivalHappyRollView>());
    }
    // Looked up anew at each call, so after a closing and a reopening it gives the page that is
    // open now.
    FestivalHappyRollView& page() { return view<FestivalHappyRollView>(); }
};

TEST_F(FestivalHappyRoll, TheStateIsKeptAsSentAndAReturnToLoginForgetsWhatWasThePlayersOwn) {
    std::vector<RewardRecord> seventeen = wheelCells();
    // One prize more than the wheel has cells. The surplus is dropped with a warning, and the rest
    // of the set-up is still used.
    seventeen.push_back({.tid = WHEEL_PILL, .num = 9});
    SC_HAPPY_ROLL_CFG tooMany = wheelConfig();
    tooMany.items = seventeen;
    receive(tooMany);
    EXPECT_FALSE(takeWarnings().empty());
    EXPECT_EQ(rollState().items().size(), 16U);
    Heard<Event::UpdateActivityFrameSmallTabViewTabRedDot> dots;
    // Five rolls today reach the awards at 1 and 5 but not the one at 10, and only the first is
    // claimed. With no free roll left, the red dot can come only from the award at 5.
    receive(SC_HAPPY_ROLL_INFO{.free_times = 0, .happy_value = 300, .today_times = 5, .got_active_awards = {1}});
    EXPECT_EQ(dots.size(), 1U);
    EXPECT_TRUE(NewYearActivityController::getModel().isRedOnHappyRoll()) << "need 5 is reached and not claimed";
    EXPECT_EQ(rollState().barValue(), 2) << "claimed or not, the reached awards count";
    receive(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 7, .result = 1});
    EXPECT_FALSE(takeWarnings().empty()) << "no award needs 7 rolls";
    EXPECT_FALSE(rollState().isActiveAwardClaimed(7));
    // With 1 and 5 claimed and 10 not reached, nothing is left to take and the dot goes out.
    receive(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 5, .result = 1});
    EXPECT_FALSE(NewYearActivityController::getModel().isRedOnHappyRoll());
    receive(SC_HAPPY_ROLL_LOG{.own_logs = {wheelLog(1, 10, "1040001")}, .server_logs = {}});
    // Brings the same own entry a second time: packets add to the log, so sending one again does
    // not replace what is there.
    receive(SC_HAPPY_ROLL_LOG{.own_logs = {wheelLog(1, 10, "1040001")}, .server_logs = {wheelLog(2, 20, "1")}});
    EXPECT_EQ(rollState().selfRollLogs().size(), 2U) << "every entry is kept, repeats too";
    EXPECT_EQ(NewYearActivityController::get().getNewYearActivityBtnIsShowRed(), false);

    // Gives the account a free roll and counts above nothing just before it leaves; otherwise the
    // zeros checked below would prove little.
    receive(SC_HAPPY_ROLL_INFO{.free_times = 2, .happy_value = 300, .today_times = 5, .got_active_awards = {1}});
    LoginController::get().doBackLogin();
    EXPECT_EQ(rollState().happyValue(), 0);
    EXPECT_EQ(rollState().dailyRollTimes(), 0);
    EXPECT_EQ(rollState().freeTimes(), 0);
    EXPECT_FALSE(NewYearActivityController::getModel().isRedOnHappyRoll()) << "no free roll of the account before";
    EXPECT_TRUE(rollState().selfRollLogs().empty());
    EXPECT_FALSE(rollState().isActiveAwardClaimed(1));
    EXPECT_EQ(rollState().items().size(), 16U) << "the wheel's configuration stays until the server sends it again";
    // Reads the price from the kept configuration, which belongs to the wheel and not to the
    // player.
    EXPECT_EQ(rollState().costOf(FestivalWheel::TEN_TIMES).gold, TEN_COST);
}

TEST_F(FestivalHappyRoll, BothButtonsSendOneRollUntilItsAnswerARefusalOrAResume) {
    configure(1);
    openPage();
    inspect<FestivalHappyRollView>("idle");
    EXPECT_TRUE(showsText("免费一次"));
    EXPECT_TRUE(showsText("暂无抽奖记录")) << "an empty log says so";
    click("btnTurnOnce");
    // Neither this click nor the next is queued for later: the first one holds the roll until an
    // answer comes, whichever button is pressed.
    click("btnTurnOnce");
    click("btnTurnMore");
    ASSERT_EQ(sent<CS_HAPPY_ROLL>().size(), 1U);
    EXPECT_EQ(lastSent<CS_HAPPY_ROLL>().count, 1);
    EXPECT_TRUE(showsText("正在抽奖中"));
    // The error names the packet it refuses. That is how the page knows that it is its own roll
    // that failed and that no result will follow.
    receive(SC_SYS_ERROR{.packet_id = CS_HAPPY_ROLL::ID, .text_id = 23});
    click("btnTurnMore");
    EXPECT_EQ(sent<CS_HAPPY_ROLL>().size(), 2U) << "a refusal frees both buttons";
    // The ten-roll sent just before has had no answer, and the new connection frees it. Without
    // this the next click would meet the roll in flight and not the check of the money.
    game().reconnect();
    // One gold short of the price of ten, and no bound gold to pay instead.
    MainPlayData::get().gold = TEN_COST - 1;
    click("btnTurnMore");
    EXPECT_EQ(sent<CS_HAPPY_ROLL>().size(), 2U) << "a ten-roll the player cannot pay for is not sent";
    EXPECT_TRUE(showsText("元宝不足"));
}

TEST_F(FestivalHappyRoll, ATenRollSpinsToTheTenthItemAndItsEndShowsAsksForTheLogsAndAcknowledges) {
    configure();
    openPage();
    click("btnTurnMore");
    // Opening the page may ask for logs as well, so the count is taken first and the end of the
    // spin must add exactly one.
    const auto logsBefore = sent<CS_HAPPY_ROLL_LOG>().size();
    receive(SC_HAPPY_ROLL{.items = tenDrawn(WHEEL_PILL)});
    EXPECT_TRUE(page().isSpinning());
    // The answer has come, but the marker is still moving, and until it stops a further roll is
    // not sent.
    click("btnTurnOnce");
    EXPECT_EQ(sent<CS_HAPPY_ROLL>().size(), 1U);
    click("btn_close");  // the frame's corner presses the page's own close button
    // Moves time on only until the message shows, because the spin lasts just 1.2 seconds and the
    // next checks need it still running.
    advanceUntil([this] { return showsText("请等待抽奖结果"); });
    EXPECT_TRUE(isOpen<FestivalActivityView>());
    ASSERT_TRUE(page().isSpinning());
    inspect<FestivalHappyRollView>("spinning");
    EXPECT_FALSE(isOpen<HappyRollAwardGetView>()) << "the window waits for the spin's end";
    // The server is told that the result was received only when the spin is over, together with
    // the window.
    EXPECT_TRUE(sent<CS_HAPPY_ROLL_GET>().empty());
    advanceUntil([this] { return !page().isSpinning(); });
    EXPECT_EQ(page().spin().stepCount(), 20);
    EXPECT_EQ(page().spin().currentCell(), 5) << "twenty steps from cell 1 reach the pill's cell";
    EXPECT_TRUE(isOpen<HappyRollAwardGetView>());
    EXPECT_EQ(sent<CS_HAPPY_ROLL_GET>().size(), 1U);
    EXPECT_EQ(sent<CS_HAPPY_ROLL_LOG>().size(), logsBefore + 1);
    close<HappyRollAwardGetView>();

    // Switches the page to skipping, which stays on for the roll that follows.
    click("wtAutoBuy");
    EXPECT_TRUE(page().isSkipping());
    click("btnTurnOnce");
    // A single prize this time: the kit, which lies on cells 3 and 12.
    receive(SC_HAPPY_ROLL{.items = {{.tid = WHEEL_KIT, .num = 1}}});
    EXPECT_TRUE(isOpen<HappyRollAwardGetView>()) << "a skipped spin shows at once";
    EXPECT_EQ(sent<CS_HAPPY_ROLL_GET>().size(), 2U);
    // Skipping moves only the marker's picture. The spin keeps its own cell, so after a skip the
    // picture and the spin's cell can differ.
    EXPECT_EQ(page().spin().currentCell(), 5) << "the next spin still starts where the last animated one stopped";
    EXPECT_EQ(widget<zel::Widget>("imgSelect").getPosition(), widget<zel::Widget>("wtItem12").getPosition())
        << "the marker stands on the last cell of the item";
}

TEST_F(FestivalHappyRoll, AResultAwayFromThePageShowsAtOnceAndAClosingMidSpinStillAcknowledges) {
    configure();
    // No page is open, and this empty result is neither shown nor acknowledged: the count after
    // the next result is one, not two.
    receive(SC_HAPPY_ROLL{});
    EXPECT_FALSE(takeWarnings().empty());
    EXPECT_FALSE(isOpen<HappyRollAwardGetView>()) << "a roll that drew nothing shows nothing";
    receive(SC_HAPPY_ROLL{.items = {{.tid = WHEEL_PILL, .num = 1}}});
    EXPECT_TRUE(isOpen<HappyRollAwardGetView>());
    EXPECT_EQ(sent<CS_HAPPY_ROLL_GET>().size(), 1U);
    close<HappyRollAwardGetView>();

    openPage();
    click("btnTurnOnce");
    receive(SC_HAPPY_ROLL{.items = {{.tid = WHEEL_PILL, .num = 1}}});
    // Still among the quick steps, since the shortest spin takes 1.2 seconds, so the window closes
    // in the middle of it.
    advance(milliseconds(300));
    close<FestivalActivityView>();
    // The closing itself acknowledges the roll, because the end of the spin that would have done
    // it no longer comes.
    EXPECT_EQ(sent<CS_HAPPY_ROLL_GET>().size(), 2U);
    // Longer than the 2.48 seconds of the longest spin, 20 quick steps and 16 slow ones, so a spin
    // still alive would have opened the window by now.
    advance(seconds(3));
    EXPECT_FALSE(isOpen<HappyRollAwardGetView>()) << "the spin ended with the page";
    const auto logs = sent<CS_HAPPY_ROLL_LOG>().size();
    advance(seconds(11));
    EXPECT_EQ(sent<CS_HAPPY_ROLL_LOG>().size(), logs) << "the log timer ended with the page too";
    openPage();
    EXPECT_FALSE(page().isSpinning());
    // The roll cut short by the closing must not hold the new page's buttons. The first request
    // was sent before the closing, this is the second.
    click("btnTurnOnce");
    EXPECT_EQ(sent<CS_HAPPY_ROLL>().size(), 2U) << "the page is idle again";
}

TEST_F(FestivalHappyRoll, TheBarShakesAReachedMarkerWhoseClickClaimsItAndTheLogsListNewestFirst) {
    configure(0, 5, {1});
    // One server entry has markup for its player's name and the other an item id that is no
    // number; the list has to take both. They share a time, so their order rests on their ids
    // alone.
    receive(SC_HAPPY_ROLL_LOG{
        .own_logs = {wheelLog(1, 1000, "1040001"), wheelLog(2, 2000, "1140001")},
        .server_logs = {wheelLog(3, 1500, "1040001", "<font color=red>坏</font>"), wheelLog(4, 1500, "坏", "花间酒")}});
    openPage();
    // A shaking marker is one with an action running on it, so the count of actions tells the
    // three states apart.
    EXPECT_EQ(widget<zel::Widget>("wtAward2").getNumberOfRunningActions(), 1) << "need 5: reached, not claimed";
    EXPECT_EQ(widget<zel::Widget>("wtAward1").getNumberOfRunningActions(), 0) << "claimed";
    EXPECT_EQ(widget<zel::Widget>("wtAward3").getNumberOfRunningActions(), 0) << "not reached";
    inspect<FestivalHappyRollView>("bar and logs");
    EXPECT_FALSE(showsText("暂无抽奖记录"));
    // A click on an award that is not reached yet sends no claim.
    click("wtAward3");
    EXPECT_TRUE(sent<CS_HAPPY_ROLL_ACTIVE_AWARD>().empty());
    click("wtAward2");
    click("wtAward2");
    EXPECT_EQ(lastSent<CS_HAPPY_ROLL_ACTIVE_AWARD>().need_active, 5);
    EXPECT_EQ(sent<CS_HAPPY_ROLL_ACTIVE_AWARD>().size(), 1U) << "a double tap claims once, and is told no failure";
    // A result of 0 is a refusal, which also ends the wait for an answer, so the marker can be
    // clicked again.
    receive(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 5, .result = 0});
    EXPECT_TRUE(showsText("领取失败"));
    click("wtAward2");
    EXPECT_EQ(sent<CS_HAPPY_ROLL_ACTIVE_AWARD>().size(), 2U) << "a failed claim leaves the award claimable";
    receive(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 5, .result = 1});
    // The shake stops only with the result of 1; until then the award stays on offer.
    EXPECT_EQ(widget<zel::Widget>("wtAward2").getNumberOfRunningActions(), 0);

    EXPECT_EQ(rollState().selfRollLogs().front().log_id, 2);
    click("ServerPage");
    EXPECT_EQ(rollState().srvRollLogs().front().log_id, 4) << "of one time, the higher id first";
    EXPECT_TRUE(showsText("color=red")) << "a player's markup shows as written";
}

// The two logs are the game's tabs over their list, as on the festival's card draw beside it: the chosen one gold.
TEST_F(FestivalHappyRoll, TheLogTabsAreTheGamesTabsTheChosenOneGold) {
    configure(0, 5, {1});
    receive(SC_HAPPY_ROLL_LOG{.own_logs = {wheelLog(1, 1000, "1040001")},
                              .server_logs = {wheelLog(2, 1500, "1140001", "花间酒")}});
    openPage();
    // Each tab lays two faces over each other and shows one. The background of the visible face is
    // the look the player sees.
    const auto face = [this](const char* tab) {
        const auto& faces = widget(tab).getWidgets();
        return faces.at(0)->isVisible() ? faces.at(0)->getBackground() : faces.at(1)->getBackground();
    };
    EXPECT_EQ(face("SelfPage"), "tab_selected.png");
    EXPECT_EQ(face("ServerPage"), "tab_normal.png");
    // The name stands only in the server's log, so its absence here and its presence after the
    // click show that the list changes with the tab.
    EXPECT_FALSE(showsText("花间酒"));
    click("ServerPage");
    EXPECT_EQ(face("SelfPage"), "tab_normal.png");
    EXPECT_EQ(face("ServerPage"), "tab_selected.png");
    EXPECT_TRUE(showsText("花间酒"));
}

TEST_F(FestivalHappyRoll, TheAwardWindowShowsTheFreeRollOrTheMoneyAndItsCountDownRestartsWithTheWheelState) {
    configure(1);
    // Opens the window directly with one prize and no roll behind it, so what its button offers
    // comes from the wheel's state alone.
    NewYearActivityController::get().openHappyRollAwardView({.awardDataList = {{.tid = WHEEL_PILL, .num = 1}}});
    EXPECT_TRUE(isVisible("lblFree"));
    EXPECT_FALSE(isVisible("conCost"));
    EXPECT_EQ(view<HappyRollAwardGetView>().getSecondsLeft(), 29);
    inspect<HappyRollAwardGetView>("one");
    // A single prize stands large under a title of its own, where the title's sparkle plays.
    constexpr float LARGE_CELL = 120;
    EXPECT_FALSE(PictureLook::drawnArea(game().director(), widget("conSingleAward/imgTitle")).isEmpty());
    EXPECT_GE(widget("conSingleAward/conItem").getDerivedRect().width, LARGE_CELL);
    // Ten of the seconds are gone, so the 29 after the packet can only be a new start.
    advance(seconds(10));
    receive(SC_HAPPY_ROLL_INFO{.free_times = 0});
    EXPECT_EQ(view<HappyRollAwardGetView>().getSecondsLeft(), 29);
    EXPECT_TRUE(isVisible("conCost"));
    EXPECT_TRUE(showsText("转动一次"));
    MainPlayData::get().bindGold = ONCE_COST;
    // The same state is sent again so that the window looks at the money afresh and finds the
    // bound gold.
    receive(SC_HAPPY_ROLL_INFO{.free_times = 0});
    EXPECT_EQ(widget<zel::Picturebox>("imgDrawCost").getPictureName(), "img_money02.png")
        << "bound gold covers the single roll, though gold does too";
    // The button repeats the roll whose prizes the window shows, here a single one, and closes the
    // window at once.
    click("btnDraw");
    EXPECT_FALSE(isOpen<HappyRollAwardGetView>());
    EXPECT_EQ(lastSent<CS_HAPPY_ROLL>().count, 1);

    // The page is not open, so the ten prizes are shown without a spin, and the window now offers
    // another ten.
    receive(SC_HAPPY_ROLL{.items = tenDrawn(WHEEL_KIT)});
    ASSERT_TRUE(isOpen<HappyRollAwardGetView>());
    EXPECT_TRUE(showsText("转动十次"));
    // The cells appear a tenth of a second apart from 0.2 seconds on, so the tenth comes at 0.2 +
    // 9 x 0.1 = 1.1. The checks fall at 0.15, 0.25 and 1.15 seconds, on either side of those
    // moments.
    advance(milliseconds(150));
    auto& list = widget<zel::PagedGridView>("pgvAwardItemList");
    EXPECT_FALSE(list.getItem(0)->isVisible()) << "the first cell shows at 0.2 s";
    advance(milliseconds(100));
    EXPECT_TRUE(list.getItem(0)->isVisible());
    EXPECT_FALSE(list.getItem(9)->isVisible()) << "the tenth shows at 1.1 s";
    inspect<HappyRollAwardGetView>("ten, appearing");
    advance(milliseconds(900));
    EXPECT_TRUE(list.getItem(9)->isVisible());
    inspect<HappyRollAwardGetView>("ten");
    // One gold short of a ten-roll. The 100 bound gold set earlier does not make up the
    // difference.
    MainPlayData::get().gold = TEN_COST - 1;
    click("btnDraw");
    EXPECT_EQ(sent<CS_HAPPY_ROLL>().size(), 1U) << "the recharge is offered instead";
    EXPECT_TRUE(showsText("元宝不足"));
    advance(seconds(30));
}

TEST_F(FestivalHappyRoll, TheLogWindowKeepsAnEarlyUpdateAndTheRankWindowNamesTheTopPlayerAsTyped) {
    configure();
    openPage();
    click("btnMoreLogs");
    ASSERT_TRUE(isOpen<HappyRollLogView>());
    close<HappyRollLogView>();
    close<FestivalActivityView>();
    // Opened without the page behind it, so the window has to do its own asking for the logs.
    open<HappyRollLogView>();
    EXPECT_EQ(view<HappyRollLogView>().selectedPage(), 1);
    EXPECT_FALSE(sent<CS_HAPPY_ROLL_LOG>().empty());
    receive(
        SC_HAPPY_ROLL_LOG{.own_logs = {wheelLog(1, 1000, "1040001")}, .server_logs = {wheelLog(2, 1000, "32330002")}});
    EXPECT_TRUE(showsText("升级丹"));
    inspect<HappyRollLogView>();
    close<HappyRollLogView>();

    // The page asks for the ranking as it opens the window, which names the first player once the ranking comes.
    openPage();
    click("btnRankAward");
    ASSERT_TRUE(isOpen<HappyRollRankAwardView>());
    EXPECT_EQ(sent<CS_HAPPY_ROLL_RANK>().size(), 1U);
    EXPECT_FALSE(showsText("榜首"));
    // The window is already open when the ranking arrives, so its line on the first player must be
    // filled in later, not only at the opening.
    receive(SC_HAPPY_ROLL_RANK{.list = {{.rank = 1, .player_name = "<b>榜首</b>", .happy_value = 900}}});
    EXPECT_TRUE(showsText("当前第一：&lt;b&gt;榜首")) << "the name shows as it was typed";
    // The second band's words come from the configuration: places 2 to 5, and the 200 they ask
    // for.
    EXPECT_TRUE(showsText("第2-5名"));
    EXPECT_TRUE(showsText("需要的欢乐值:200"));
    receive(SC_HAPPY_ROLL_RANK{.list = {{.rank = 1, .player_name = "花间酒", .happy_value = 900}}});
    EXPECT_TRUE(showsText("当前第一：花间酒")) << "a later ranking names the first of now";
    constexpr float ROW_GAP = 6;
    // Two rows and the one gap between them. The 2 is the number of rank bands in wheelConfig and
    // changes with it.
    EXPECT_NEAR(widget("pgvAward").getHeight(), 2 * widget("pgvAward/0").getHeight() + ROW_GAP, 1)
        << "the window fits its two bands";
    inspect<HappyRollRankAwardView>();
}

TEST_F(FestivalHappyRoll, LongLogsOfDrawsScrollOnWholeRows) {
    configure();
    open<HappyRollLogView>();
    SC_HAPPY_ROLL_LOG logs;
    // Sixteen draws, each one of the wheel's own prizes in the count its cell gives.
    constexpr int DRAWS = 16;
    const auto cells = wheelCells();
    for (int at = 0; at < DRAWS; ++at) {
        const auto index = static_cast<std::size_t>(at);
        // Steps of five around sixteen cells meet each cell once, so sixteen draws show the whole
        // wheel: indexes 0, 5, 10, 15, 4 and so on.
        const RewardRecord& prize = cells.at((index * 5) % cells.size());
        const std::string tid = std::to_string(prize.tid);
        // The times start at the day's last second and fall by 61 each, so neighbouring rows
        // differ in their minute, and all sixteen stay within the day. The ids rise as the times
        // fall, so a list sorted by id would come out upside down.
        logs.own_logs.push_back(wheelLog(100 + at, 86'399 - at * 61, tid, MainPlayData::get().getPlayerName()));
        // The server's log has long names of other players, where the own log repeats the player's
        // name, to try the width of its rows.
        logs.server_logs.push_back(wheelLog(200 + at, 86'399 - at * 61, tid, LongNames::player(index)));
        // wheelLog writes a count of one, so the cell's own count is put in afterwards.
        logs.own_logs.back().num = logs.server_logs.back().num = prize.num;
    }
    receive(logs);
    // Lets one frame pass, so the list is laid out with its new rows before it is scrolled
    // through.
    step();
    inspectThroughList<HappyRollLogView>("pgvList", "many");
    click("pgvTabs/1");
    inspectThroughList<HappyRollLogView>("pgvList", "many-other-tab");
    close<HappyRollLogView>();
    // The page's own short log shows the same lines.
    openPage();
    receive(logs);
    step();
    inspectThroughList<FestivalHappyRollView>("gvRanklist", "many logs");
    // The other log opens at its newest, wherever this one was left.
    auto& log = widget<zel::PagedGridView>("gvRanklist");
    // The scrolling above must have left the list away from its start. If it stood there already,
    // the check after the switch would hold without the list having moved.
    ASSERT_GT(log.getBeginIndex(), 0);
    click("ServerPage");
    EXPECT_EQ(log.getBeginIndex(), 0);
}

}  // namespace
