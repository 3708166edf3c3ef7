// The investment plan's rules, its page in the welfare window, and the hundred-times gift with its advert board.
#include <tuple>

#include <gtest/gtest.h>

#include "core/utils/Time.h"
#include "platform/base/Preferences.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/HundredProtocol.h"
#include "protocol/InvestPlanProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/charge/view/ChargeView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/HundredEvents.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/hundredfeedback/view/HundredAdboardView.h"
#include "zelgame/hundredfeedback/view/HundredView.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"
#include "zelgame/investPlan/view/InvestPlanView.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/WelfareEvents.h"
#include "zelgame/welfare/model/WelfareModel.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"
#include "zelgame/welfare/view/WelfareView.h"

namespace {

// The VIP level at which the plan's second row of awards counts; the bought page prints it as
// VIP6.
constexpr int VIP_LEVEL = 6;

// Each test starts in the game at level 30, with both the plan and the gift among the open
// functions. The 1000 gold covers the plan's price of 888, so that the offer asks for consent and
// does not turn into the question about recharging.
class InvestPlan : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().level = 30;
        MainPlayData::get().gold = 1000;
        receive(SC_MODULE_OPEN_LIST{.func_ids = {FuncId::InvestPlan, FuncId::Hundred}});
    }

    static InvestPlanModel& plan() { return InvestPlanController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // Moves the offset by the distance still to go, so that now() gives the wanted time: with
    // now() at 100 and a target of 160 the offset grows by 60. The clock runs on from there as the
    // test advances.
    static void setServerTime(std::int64_t time) { GameData::get().serverTimeOffset += time - now(); }

    // Reports a plan already bought. The two masks hold the days whose ordinary and VIP awards
    // were taken, and the sale ends a day ahead, so a test that is not about the sale time never
    // meets its end.
    void bought(int day, int awarded = 0, int vipAwarded = 0, std::int64_t awardTime = 0) {
        receive(SC_INVEST_DATA{.status = 1,
                               .awarded = awarded,
                               .vip_awarded = vipAwarded,
                               .day = day,
                               .award_time = awardTime,
                               .invest_plan_end_time = now() + Time::DAY});
    }
    void vip(int level) { receive(SC_VIP_INFO{.level = level}); }
};

TEST_F(InvestPlan, AReportKeepsWhatItLeavesOutCapsTheDayAndSwitchesTheTableForGood) {
    // Bit n - 1 of the mask stands for day n, so 0b100 marks day 3 as taken and leaves day 2
    // unmarked. Day 9 lies past the last one and is kept as 7.
    bought(9, 0b100);
    EXPECT_EQ(plan().getInvestAwardDay(), 7);
    EXPECT_TRUE(InvestPlanModel::isCanAwardByIndex(3, plan().getAwarded()));
    EXPECT_FALSE(InvestPlanModel::isCanAwardByIndex(2, plan().getAwarded()));
    EXPECT_FALSE(InvestPlanModel::isCanAwardByIndex(1, 0));

    const auto* oldTable = &plan().getInvestAwardConfigData();
    // The report names neither status nor day. Were a missing field read as zero, the day would
    // fall from 7 to 0 here.
    receive(SC_INVEST_DATA{.awarded = 0b1, .table_flag = 1});
    EXPECT_EQ(plan().getInvestAwardDay(), 7) << "a field left out keeps its value";
    EXPECT_EQ(plan().getAwarded(), 1);
    // The tables are told apart by address, which shows that the flag picks another table and not
    // merely other contents.
    const auto* newTable = &plan().getInvestAwardConfigData();
    EXPECT_NE(oldTable, newTable);
    receive(SC_INVEST_DATA{.table_flag = 0});
    EXPECT_EQ(&plan().getInvestAwardConfigData(), newTable) << "the new table stays";
}

TEST_F(InvestPlan, AVipPlayerCompletesADayOnlyWithBothAwards) {
    // Day 2 with the mask 0b11 means that both reached days were taken. The VIP mask is still 0,
    // which does not matter until the player reaches the VIP level.
    bought(2, 0b11);
    EXPECT_TRUE(plan().isGetInvestPlanAllAward());
    EXPECT_FALSE(InvestPlanController::get().showRedDot());
    EXPECT_FALSE(plan().checkIsGetAward(3).has_value()) << "a day not reached has no answer";

    // It has to listen before the level changes, or the request that the change causes would be
    // missed.
    Heard<Event::WelfareEnterIconRed> asked;
    vip(VIP_LEVEL);
    advance(200ms);
    EXPECT_FALSE(asked.empty()) << "the VIP level-up makes the HUD ask again";
    // The same report now counts as incomplete, because the VIP mask lacks both days; the welfare
    // entry therefore has an award to offer again.
    EXPECT_FALSE(plan().isGetInvestPlanAllAward());
    EXPECT_TRUE(WelfareController::getModel().isHaveAwardOnFunc());
}

TEST_F(InvestPlan, ThePlanStaysOpenToTheEndOfTheDayOnWhichItsLastAwardWasTaken) {
    const std::int64_t evening = Time::toStamp({.year = 2030, .month = 3, .day = 4, .hour = 23, .min = 50});
    setServerTime(evening);
    // The mask 0x7f has seven bits set, one for each day of the plan, so nothing is left to claim
    // and the time of the last award alone decides how long the plan stays open.
    bought(7, 0x7f, 0, evening);
    EXPECT_TRUE(plan().isOpenInvestPlan());
    // Eleven minutes after 23:50 is 00:01 of the next day.
    setServerTime(evening + 11 * Time::MINUTE);
    EXPECT_FALSE(plan().isOpenInvestPlan()) << "closed from midnight";

    const std::int64_t morning = Time::toStamp({.year = 2030, .month = 3, .day = 5, .hour = 0, .min = 10});
    setServerTime(morning);
    bought(7, 0x7f, 0, morning);
    // From 00:10 this leads to 23:10 of the same day. Together with the evening case it shows that
    // the calendar day counts and not a span of hours: eleven minutes can close the plan while 23
    // hours do not.
    setServerTime(morning + 23 * Time::HOUR);
    EXPECT_TRUE(plan().isOpenInvestPlan());

    receive(SC_INVEST_DATA{.status = 0, .invest_plan_end_time = now() - 1});
    EXPECT_FALSE(plan().isOpenInvestPlan()) << "not bought and no sale time left, although the function is open";
}

TEST_F(InvestPlan, BeforeBuyingThePageOffersThePlanAndAsksBeforeTakingTheGold) {
    receive(SC_INVEST_DATA{.status = 0, .invest_plan_end_time = now() + 2 * Time::DAY + 5 * Time::HOUR});
    ASSERT_TRUE(WelfareController::get().isOpen());
    WelfareController::get().openEnter(WelfareDefine::InvestPlan);
    advance(100ms);
    ASSERT_TRUE(isOpen<InvestPlanView>());
    inspect<WelfareView>("plan-offer");
    EXPECT_EQ(textOf("lab1"), "剩余时间：2天5小时");

    click("btnInvest");
    EXPECT_TRUE(showsText("是否花费888元宝进行投资"));
    // The request goes out once the player has agreed in the dialog.
    click("btn_sure");
    EXPECT_EQ(sent<CS_INVEST>().size(), 1U);

    // With 10 gold against a price of 888 the same button leads to the question about recharging.
    MainPlayData::get().gold = 10;
    click("btnInvest");
    EXPECT_TRUE(showsText("元宝不足，是否前往充值"));
}

TEST_F(InvestPlan, TheSaleTimeFollowsTheLatestEndTimeAndHidesOnceItRunsOut) {
    receive(SC_INVEST_DATA{.status = 0, .invest_plan_end_time = now() + 3});
    WelfareController::get().openEnter(WelfareDefine::InvestPlan);
    advance(100ms);
    ASSERT_TRUE(isOpen<InvestPlanView>());
    EXPECT_EQ(textOf("lab1"), "剩余时间：0分3秒");
    // The page is already counting down to the first end time. One second later 61 of the 62
    // seconds are left, shown as 1 minute and 1 second.
    receive(SC_INVEST_DATA{.status = 0, .invest_plan_end_time = now() + 62});
    advance(1s);
    EXPECT_EQ(textOf("lab1"), "剩余时间：1分1秒") << "a new end time from the server is counted to";
    // The 61 seconds that were left are now used up, so the sale's picture goes without any report
    // from the server.
    advance(61s);
    EXPECT_FALSE(isVisible("img6"));
}

TEST_F(InvestPlan, ThePlanPageIsClosedByTheFramesButtonWhereEveryLargeWindowHasIt) {
    receive(SC_INVEST_DATA{.status = 0, .invest_plan_end_time = now() + 2 * Time::DAY});
    // The gift is reported as well because the test changes to its page through the second tab.
    receive(SC_HUNDRED_AWARD{.award_state = 0, .end_time = now() + 7 * Time::DAY});
    advance(16s);  // the gift's board has come and gone
    WelfareController::get().openEnter(WelfareDefine::InvestPlan);
    advance(100ms);
    ASSERT_TRUE(isOpen<InvestPlanView>());
    EXPECT_FALSE(isVisible("wt1/btnClose")) << "the page's own button stands apart from the frame's corner";
    EXPECT_TRUE(isVisible("btn_close"));
    click("tab2");
    advance(100ms);
    ASSERT_TRUE(isOpen<HundredView>());
    EXPECT_TRUE(isVisible("btn_close")) << "the gift page has no close button of its own";
    click("tab1");
    advance(100ms);
    click("btn_close");
    step();
    EXPECT_FALSE(isOpen<WelfareView>());
}

TEST_F(InvestPlan, AfterBuyingADayIsClaimedOnceReachedAndTheVipRowLeadsToRecharge) {
    // Day 3 is reached and day 1 is taken, so the page opens at day 2.
    bought(3, 0b1);
    WelfareController::get().openEnter(WelfareDefine::InvestPlan);
    advance(300ms);
    inspect<WelfareView>("plan-bought");
    EXPECT_EQ(textOf("lab6"), "VIP6可领取额外奖励") << "the plan's own VIP level";
    EXPECT_TRUE(isVisible("btnPrePage")) << "day 2, the first not taken, shows, with day 1 before it";

    // Pages are counted from 0, so pv1/1 is day 2. The request carries the day itself, 2, and kind
    // 0 for the ordinary row.
    click("pv1/1/wt1/btnGetAward");
    click("pv1/1/wt1/btnGetAward");
    ASSERT_EQ(sent<CS_INVEST_AWARD>().size(), 1U) << "a second tap waits for the plan's report";
    EXPECT_EQ(lastSent<CS_INVEST_AWARD>().day, 2);
    EXPECT_EQ(lastSent<CS_INVEST_AWARD>().kind, 0);

    // Two steps lead from page 1 to page 3, which is day 4, one beyond the day reached.
    click("btnNextPage");
    click("btnNextPage");
    advance(300ms);
    click("pv1/3/wt1/btnGetAward");
    advance(400ms);
    EXPECT_TRUE(showsText("未达到领取条件"));
    EXPECT_EQ(sent<CS_INVEST_AWARD>().size(), 1U) << "day 4 is not reached";

    // The second row belongs to the VIP award; for a player below the level its button leads to
    // the recharge window.
    click("pv1/3/wt2/btnBeVip");
    advance(300ms);
    EXPECT_TRUE(isOpen<ChargeView>());
}

TEST_F(InvestPlan, ASwipeOverTheDayPagesEndsOnAPageWhoseTabIsChosen) {
    bought(7, 0b1);
    WelfareController::get().openEnter(WelfareDefine::InvestPlan);
    advance(300ms);
    auto& pages = widget<zel::PagedGridView>("pv1");
    ASSERT_EQ(pages.getCurrentPage(), 1) << "day 2 is the first not taken";
    const engine::Rect area = findWidget("pv1")->getDerivedRect();
    const float y = area.y + area.height / 2;
    // A fling to the left, then one back to the right.
    for (const auto& [from, to, page, left] : {std::tuple{0.8F, 0.2F, 2, 1}, std::tuple{0.3F, 0.7F, 1, 2}}) {
        SCOPED_TRACE(page);
        // The drag is given in parts of the view's width: from 0.8 to 0.2 it runs left and brings
        // page 2, from 0.3 to 0.7 it runs right and brings back page 1.
        drag({area.x + area.width * from, y}, {area.x + area.width * to, y});
        advance(1s);
        EXPECT_EQ(pages.getCurrentPage(), page);
        // The tabs are numbered from 1, as the layout repeats them.
        EXPECT_TRUE(isVisible("tabs/pgv3" + std::to_string(page + 1) + "/choice"));
        // The page just left must lose its mark. After the first swipe that is page 1, whose tab
        // is pgv32, while page 2 has pgv33.
        EXPECT_FALSE(isVisible("tabs/pgv3" + std::to_string(left + 1) + "/choice"));
        EXPECT_TRUE(isVisible("btnPrePage"));
    }
}

TEST_F(InvestPlan, TheWelfareWindowOffersTheGiftPageAndItsBoardShowsOnceADay) {
    receive(SC_HUNDRED_AWARD{.award_state = 0, .end_time = now() + 7 * Time::DAY});
    advance(1s);
    EXPECT_TRUE(isOpen<HundredAdboardView>()) << "more than six days left: at the first chance";
    inspect<HundredAdboardView>();
    advance(16s);
    EXPECT_FALSE(isOpen<HundredAdboardView>()) << "it goes after fifteen seconds";
    // Asks for the board again on the same day, with the gift still not bought.
    fireGlobalEvent(Event::HundredFeedBack{});
    advance(1s);
    EXPECT_FALSE(isOpen<HundredAdboardView>()) << "once a day";

    HundredController::get().openEnter();
    advance(300ms);
    ASSERT_TRUE(isOpen<HundredView>());
    inspect<WelfareView>("gift");
    click("btnBuy");
    EXPECT_TRUE(showsText("是否花费980元宝购买百倍返利礼包"));
    // The purchase is confirmed twice with no report in between, so the second confirmation must
    // not send a second request.
    click("btn_sure");
    click("btnBuy");
    click("btn_sure");
    EXPECT_EQ(sent<CS_HUNDRED_AWARD>().size(), 1U) << "a second purchase waits for the gift's report";
    // The report, and not the click, turns the page from the button to the mark of a gift
    // received.
    receive(SC_HUNDRED_AWARD{.award_state = 1, .award_time = now(), .end_time = now() + 7 * Time::DAY});
    advance(100ms);
    EXPECT_TRUE(isVisible("imgGot"));
    EXPECT_FALSE(isVisible("btnBuy"));
}

TEST_F(InvestPlan, InItsLastSixDaysTheBoardShowsOnlyWhenADailyTaskIsHandedIn) {
    game().preferences().setString(HundredModel::adboardKey(), "0");
    // Five days are left, so this report does not bring up the board by itself, as one with seven
    // days left does.
    receive(SC_HUNDRED_AWARD{.award_state = 0, .end_time = now() + 5 * Time::DAY});
    advance(1s);
    EXPECT_FALSE(isOpen<HundredAdboardView>());
    // A main task is handed in first to show that the kind of task matters, and not just any
    // submission.
    fireGlobalEvent(Event::TaskSubmit{TaskDefine::TYPE::Main});
    advance(1s);
    EXPECT_FALSE(isOpen<HundredAdboardView>());
    fireGlobalEvent(Event::TaskSubmit{TaskDefine::TYPE::Daily});
    advance(1s);
    EXPECT_TRUE(isOpen<HundredAdboardView>());
}

}  // namespace
