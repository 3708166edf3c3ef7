// The extraterritorial fund's days and its window, fed through the real packets.
#include <gtest/gtest.h>

#include "core/sdk/Sdk.h"
#include "core/utils/Time.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/ExtraterritorialInvestProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/InGame.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/extraterritorialInvest/view/ExtraterritorialInvestView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"

namespace {

// Checks the fund by moving the server clock, feeding in server packets and then reading the
// model, the window's widgets and the packets sent back. The panel packet sets the purchase time,
// the one-time flag and the days taken, and a later award return adds a day to that record. The
// tests depend on the clock, because the same panel reads as running or ended according to the
// server time. All dates lie in one month, so a day of the fund can be worked out by subtracting
// dates.
class Fund : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        receive(SC_MODULE_OPEN_LIST{.func_ids = {FuncId::ExtraterritorialInvest}});
    }

    static ExtraterritorialInvestModel& fund() { return ExtraterritorialInvestController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // Moves the offset by the difference from the present server time, so repeated calls do not
    // add up: with the clock at 1000 and 1500 wanted, the offset grows by 500.
    static void setServerTime(std::int64_t time) { GameData::get().serverTimeOffset += time - now(); }
    static std::int64_t at(int day, int hour, int minute = 0) {
        return Time::toStamp({.year = 2030, .month = 3, .day = day, .hour = hour, .min = minute});
    }
};

TEST_F(Fund, TheDaysCountFromThePurchaseDaysMidnightAndEndFifteenDaysLater) {
    receive(SC_OUTSIDE_FUNDS_PANEL{.last_buy_time = at(1, 23, 59), .once_flag = 1, .received_days = {1}});
    // The day is the number of midnights since the purchase plus one. Bought at 23:59 on the 1st,
    // the fund is on day 2 a minute later, and the midnight that opens the 16th gives 0, which
    // means it has ended.
    const std::pair<std::int64_t, int> cases[] = {
        {at(1, 23, 59), 1}, {at(2, 0), 2}, {at(15, 23, 59), 15}, {at(16, 0), 0}};
    for (const auto& [time, day] : cases) {
        setServerTime(time);
        EXPECT_EQ(fund().getCurrentDay(), day) << time;
    }
    // The loop left the clock on the 16th, so it goes back to the moment of the new purchase.
    setServerTime(at(1, 0));
    receive(SC_OUTSIDE_FUNDS_PANEL{.last_buy_time = at(1, 0)});
    EXPECT_EQ(fund().getCurrentDay(), 1) << "a purchase at midnight is on day 1 at once";
}

TEST_F(Fund, ADayReturnedTwiceCountsOnceAndAfterTheEndAnUntakenDayIsStillDue) {
    setServerTime(at(20, 12));
    std::vector<int> taken;
    for (int day = 1; day <= 15; ++day) {
        // Day 3 is left out, so 14 of the 15 days are taken and one award is still due on the
        // 20th, after the fund has ended.
        if (day != 3) taken.push_back(day);
    }
    receive(SC_OUTSIDE_FUNDS_PANEL{.last_buy_time = at(1, 10), .once_flag = 1, .received_days = taken});
    EXPECT_EQ(fund().getReceiveCount(), 14);
    EXPECT_TRUE(fund().hasAwardCanReceive());
    receive(SC_OUTSIDE_FUNDS_AWARD_RETURN{.day = 2});
    EXPECT_EQ(fund().getReceiveCount(), 14) << "day 2 was taken already";

    open<ExtraterritorialInvestView>();
    inspect<ExtraterritorialInvestView>("ended");
    EXPECT_TRUE(widget("btnBuy").isGrayEnabled()) << "a day is left to take";
    // The gray button still takes the click, but answers with a hint to collect the awards first.
    click("btnBuy");
    EXPECT_TRUE(showsText("请先领完所有的奖励哦"));
    // Cells count from 0 and days from 1, so cell 2 is day 3.
    click("pgvAwards/2/wtTouch");
    click("pgvAwards/2/wtTouch");
    EXPECT_EQ(sent<CS_OUTSIDE_FUNDS_AWARD>().size(), 1U) << "a second tap waits for the answer";
    EXPECT_EQ(lastSent<CS_OUTSIDE_FUNDS_AWARD>().day, 3);
    receive(SC_OUTSIDE_FUNDS_AWARD_RETURN{.day = 3});
    EXPECT_FALSE(fund().hasAwardCanReceive());
    EXPECT_FALSE(widget("btnBuy").isGrayEnabled()) << "every day taken: the fund may be bought again";
    advance(100ms);
    click("btnBuy");
    EXPECT_EQ(sent<CS_CHECK_BUY_OUTSIDE_FUNDS>().size(), 1U);
}

TEST_F(Fund, WhileItRunsTheWindowMarksTodayAndEarlierDaysAndClaimsTheOneTimeAward) {
    setServerTime(at(5, 12));
    // Bought on the 3rd and seen on the 5th, the fund is on day 3: cell 0 is taken, cell 1 is an
    // earlier day still due, and cell 2 is today.
    receive(SC_OUTSIDE_FUNDS_PANEL{.last_buy_time = at(3, 9), .once_flag = 0, .received_days = {1}});
    open<ExtraterritorialInvestView>();
    inspect<ExtraterritorialInvestView>("running");
    EXPECT_TRUE(widget("btnBuy").isGrayEnabled()) << "a running fund is not bought again";
    EXPECT_FALSE(isVisible("pgvAwards/0/scAwardGet")) << "day 1 is taken";
    EXPECT_TRUE(isVisible("pgvAwards/1/scAwardGet"));
    EXPECT_EQ(widget<zel::StatePicture>("pgvAwards/2/scAwardGet").getState(), 0) << "today";
    EXPECT_EQ(widget<zel::StatePicture>("pgvAwards/1/scAwardGet").getState(), 1) << "an earlier day";
    EXPECT_FALSE(isVisible("pgvAwards/3/scAwardGet")) << "tomorrow";
    // Fifteen days from the 3rd end at the midnight that opens the 18th, which is 12 days and 12
    // hours after noon on the 5th.
    EXPECT_EQ(textOf("rlabRemainTime"), "12天12时");
    click("btnGet");
    click("btnGet");
    EXPECT_EQ(sent<CS_OUTSIDE_FUNDS_ONCE_AWARD>().size(), 1U) << "a second tap waits for the answer";
    click("pgvAwards/3/wtTouch");
    EXPECT_TRUE(sent<CS_OUTSIDE_FUNDS_AWARD>().empty()) << "a day still to come shows its item";
}

TEST_F(Fund, APurchaseThatTheServerAllowsLooksForTheFundsGoods) {
    receive(SC_CHECK_BUY_OUTSIDE_FUNDS_RETURN{.result = 0});
    EXPECT_TRUE(showsText("无法购买"));
    advance(3s);
    Sdk::get().Info.getUserSdkInfo().isSdkLogin = true;
    // The list offers only pay6, which is not the fund's goods, so even an allowed purchase ends
    // with the message that the goods are not found.
    receive(SC_PAY_GOODS_LIST{{{.item_id = "pay6", .amount = "600", .gold = 60}}});
    receive(SC_CHECK_BUY_OUTSIDE_FUNDS_RETURN{.result = 1});
    advance(400ms);
    EXPECT_TRUE(showsText("找不到此商品"));
}

TEST_F(Fund, TheCloseButtonClosesTheWindow) {
    open<ExtraterritorialInvestView>();
    step();
    click("btn_close");
    step();
    EXPECT_FALSE(isOpen<ExtraterritorialInvestView>());
}

}  // namespace
