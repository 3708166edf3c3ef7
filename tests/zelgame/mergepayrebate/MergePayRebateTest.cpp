// The merge pay rebate's window and its two pages, fed through the real packets, which share their names with the
// activity cycle's rebate.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "protocol/MergeActivityProtocol.h"
#include "protocol/MergePayRebateProtocol.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"
#include "zelgame/mergepayrebate/model/constData/MergePayRebateDefine.h"
#include "zelgame/mergepayrebate/view/MergePayRebatePages.h"
#include "zelgame/mergepayrebate/view/MergePayRebateView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

using namespace std::chrono_literals;

namespace {

// Days since the server opened, used by mergedOn() to put the opening well before the merge.
constexpr int FIRST_WEEK_PAST = 30;

namespace Claim = AwardClaimState;
namespace Rebate = mergepayrebate;

/// What the rebates pay, a cell of each in turn: stones, books, copper, mount pills, marrow pills, level pills.
constexpr std::array<int, 6> PRIZES{2030001, 2060001, 1060005, 2010003, 2190001, 1040001};

MergePayRebateController& rebate() {
    return MergePayRebateController::get();
}

MergePayRebateModel& rebates() {
    return MergePayRebateController::getModel();
}

/// The first `count` prizes, the n-th of them n times `times`: a larger pay pays more of each.
std::vector<RewardRecord> prizes(int count, int times = 1) {
    std::vector<RewardRecord> rewards;
    for (int at = 0; at < count; ++at) {
        // Prizes repeat after the sixth: for prizes(7, 2) the last one has at = 6, which takes the
        // first tid again, with a number of 7 * 2 = 14.
        rewards.push_back({.tid = PRIZES.at(static_cast<std::size_t>(at) % PRIZES.size()), .num = (at + 1) * times});
    }
    return rewards;
}

// Keeps the order of the rows, so comparing the result checks the sorting as well as the content.
std::vector<int> idsOf(const std::vector<PayDayRow>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.id);
    return ids;
}

// Sets up the merge by writing the server's times directly and sends the two lists as packets.
// Call mergedOn() before opening the window, as the activity does not run without it.
class MergePayRebate : public InGame {
protected:
    // The base comes first, since receive() needs the game it sets up. The goods list is there for
    // the jump to charging, which names a sum of money: 300 gold for an amount of 3000, shown as
    // 30元.
    void SetUp() override {
        InGame::SetUp();
        receive(SC_PAY_GOODS_LIST{{{.item_id = "pay30", .amount = "3000", .gold = 300},
                                   {.item_id = "pay60", .amount = "6000", .gold = 600}}});
    }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    /// Today is that merge day, and the merge activities run until the end of day 7.
    void mergedOn(int day) {
        // A merged server is past its first week, whose buttons would crowd the second line.
        GameData::get().openTime = Time::getZeroTime(now()) - std::int64_t{FIRST_WEEK_PAST} * Time::DAY;
        // One second past midnight of the merge day, which counts as day 1. For day = 3 that is
        // two days before today's midnight, plus 1, so today is the third day.
        GameData::get().mergeTime = Time::getZeroTime(now()) - std::int64_t{day - 1} * Time::DAY + 1;
        // Counted from the midnight of the merge day, so the merge time has to be set before this
        // line reads it.
        const std::int64_t end = Time::getZeroTime(GameData::get().getMergeTime()) +
                                 std::int64_t{MergeActivityDefine::TotalActivityDays} * Time::DAY;
        // The end time reaches the rebate through this packet of another merge activity; neither
        // of the rebate's own lists carries one.
        receive(SC_MERGE_BUYING_PANEL{.end_time = end});
    }
    /// Day 1: one row of each state; day 2: one not reached.
    void sendAccumulated(std::int64_t total = 600) {
        // Sent neither by id nor by state, so a sorted result proves that the model did the
        // sorting. Each state is given outright and has to agree with the default total: 600
        // reaches the rows of 100 and 600, but not those of 1000 and 2000. Changing the total
        // leaves the states as they are.
        receive(Rebate::SC_CYCLE_DAY_PAY_FEEDBACK_INFO{
            .total = total,
            .rows = {{.id = 3, .day = 1, .pay = 100, .state = Claim::AlreadyGot, .awards = prizes(1)},
                     {.id = 4, .day = 1, .pay = 2000, .state = Claim::CanNotGet, .awards = prizes(2)},
                     {.id = 2, .day = 1, .pay = 1000, .state = Claim::CanNotGet, .awards = prizes(2)},
                     {.id = 5, .day = 1, .pay = 600, .state = Claim::CanGet, .awards = prizes(3)},
                     {.id = 7, .day = 2, .pay = 3000, .state = Claim::CanNotGet, .awards = prizes(1)}}});
    }
    // Rows are taken by value and moved into the packet; a row may leave out its state or its
    // awards.
    void sendToday(std::int64_t paid, std::vector<Rebate::MergeDayRebateRow> rows) {
        receive(Rebate::SC_CYCLE_PAY_FEEDBACK{.today_pay = paid, .rows = std::move(rows)});
    }
};

TEST_F(MergePayRebate, BeforeAnyListBothPagesAreEmptyAndOnlyDaysUpToTheMergeDayCanBeChosen) {
    // Neither a merge time nor an end has been set yet, so the window is refused with a message.
    rebate().openEnter();
    step();
    EXPECT_FALSE(isOpen<MergePayRebateView>());
    EXPECT_TRUE(showsText(lang(text::ActivityNotRunning)));

    mergedOn(3);
    EXPECT_TRUE(rebate().isOpen());
    // Running without any list is a state of its own: the entry opens, but nothing in it can be
    // claimed.
    EXPECT_FALSE(rebate().isRedOnFunc());
    // Without an argument the accumulated page is the one that opens.
    rebate().openEnter();
    advance(100ms);
    ASSERT_TRUE(isOpen<MergeAccRebateView>());
    EXPECT_EQ(widget<zel::ListView>("lvDays").getItemCount(), 7);
    EXPECT_FALSE(isVisible("lvDays/0/redPot1"));
    EXPECT_EQ(widget<zel::ListView>("lvList").getItemCount(), 0);
    EXPECT_EQ(rebate().getCurDay(), 3);
    // List items count from 0, so item 2 is day 3, today, and choosing it brings no message. The
    // wait gives a wrong message time to appear.
    click("lvDays/2/btnTab1");
    advance(400ms);
    EXPECT_FALSE(showsText("第4天开启"));
    click("lvDays/3/btnTab2");
    advance(400ms);
    EXPECT_TRUE(showsText("第4天开启")) << "day 4 comes tomorrow";

    // Asked while the window is already open, so this also covers changing from one page to the
    // other.
    rebate().openEnter(MergePayRebateDefine::DayRebate);
    advance(100ms);
    ASSERT_TRUE(isOpen<MergeDayRebateView>());
    EXPECT_EQ(widget<zel::ListView>("lvList").getItemCount(), 0);
}

// Takes row 5 through a whole claim: asked once, refused, asked again, then granted.
TEST_F(MergePayRebate, ADaysRowsShowClaimableThenUnreachedThenClaimedAndAGrantedClaimShowsItsAwards) {
    mergedOn(2);
    sendAccumulated();
    // Row 5 can be claimed, 2 and 4 are unreached with the smaller pay first, and 3 is already
    // claimed. Row 7 is missing because it belongs to day 2.
    EXPECT_EQ(idsOf(rebates().getInfolistByDay(1)), (std::vector<int>{5, 2, 4, 3}));
    EXPECT_TRUE(rebate().checkHasAwardInOneDay(1));
    EXPECT_FALSE(rebate().checkHasAwardInOneDay(2));
    EXPECT_TRUE(rebate().isRedOnFunc());

    rebate().openEnter(MergePayRebateDefine::AccRebate);
    advance(100ms);
    // Today is day 2, so the tab of day 1 has to be chosen to see its four rows.
    click("lvDays/0/btnTab2");
    inspect<MergePayRebateView>("accumulated");
    auto& rows = widget<zel::ListView>("lvList");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(rows));
    // Heights grow upward, so the third row is whole when its lower edge is not under that of the
    // list; 1 is allowed for rounding.
    EXPECT_GE(rows.getItem(2)->getDerivedRect().y, rows.getDerivedRect().y - 1) << "three rows under the day tabs";
    EXPECT_EQ(textOf("lvList/0/rlDesc"), lang(text::PayTotalReached, 600, 600, 600));
    // The text takes the row's pay, the total paid and the pay again. In the row above all three
    // are 600, so only the unreached rows would show a mix-up.
    EXPECT_EQ(textOf("lvList/1/rlDesc"), lang(text::PayTotalNotReached, 1000, 600, 1000));
    EXPECT_EQ(textOf("lvList/2/rlDesc"), lang(text::PayTotalNotReached, 2000, 600, 2000));
    click("lvList/0/wt4/btnGet");
    click("lvList/0/wt4/btnGet");
    EXPECT_EQ(lastSent<Rebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD>().id, 5);
    click("lvList/1/wt4/btnGet");
    EXPECT_TRUE(sent<Rebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD>().size() == 1)
        << "a second tap waits for the answer, and an unreached row pays instead";

    // A result of 0 is a refusal. It changes no state, but it does end the wait, without which the
    // next tap would send nothing.
    receive(Rebate::SC_CYCLE_DAY_PAY_FEEDBACK{.id = 5, .result = 0});
    EXPECT_TRUE(rebate().checkHasAwardInOneDay(1)) << "a refused claim leaves it claimable";
    click("lvList/0/wt4/btnGet");
    EXPECT_EQ(sent<Rebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD>().size(), 2U) << "and it may be asked again";
    // Even a granted result opens no award window when its id is unknown, as there is no row to
    // take the awards from.
    receive(Rebate::SC_CYCLE_DAY_PAY_FEEDBACK{.id = 99, .result = 1});
    step();
    EXPECT_FALSE(isOpen<GetItemView>()) << "a row that no day holds shows nothing";
    receive(Rebate::SC_CYCLE_DAY_PAY_FEEDBACK{.id = 5, .result = 1});
    step();
    EXPECT_TRUE(isOpen<GetItemView>());
    // The granted row moves from the front to the end, behind row 3, which was claimed before it.
    EXPECT_EQ(idsOf(rebates().getInfolistByDay(1)), (std::vector<int>{2, 4, 3, 5}));
    EXPECT_FALSE(rebate().isRedOnFunc()) << "no other row of either list can be claimed";
}

// Covers the page of today's pay: its texts and order, the jump to charging, a claim, and a
// shorter list replacing a longer one while the page is open.
TEST_F(MergePayRebate, TodaysPageReadsAgainstTodaysPayAndKeepsOnlyTheRowsOfTheLastList) {
    mergedOn(1);
    // 300 paid today reaches the first two rows; the other three leave out their state and have to
    // read as not reached.
    sendToday(300, {{.id = 1, .pay = 60, .state = Claim::AlreadyGot, .awards = prizes(1)},
                    {.id = 2, .pay = 300, .state = Claim::CanGet, .awards = prizes(7)},
                    {.id = 3, .pay = 500, .awards = prizes(7, 2)},
                    {.id = 4, .pay = 980, .awards = prizes(7, 3)},
                    {.id = 5, .pay = 1980, .awards = prizes(7, 5)}});
    rebate().openEnter(MergePayRebateDefine::DayRebate);
    advance(100ms);
    ASSERT_TRUE(isOpen<MergeDayRebateView>());
    EXPECT_EQ(widget<zel::ListView>("lvList").getItemCount(), 5);
    // Row 2 stands first as the claimable one, and the claimed row 1 has left the front, so item 1
    // is row 3 with its 500.
    EXPECT_EQ(textOf("lvList/0/rlDesc"), lang(text::PayTodayReached, 300, 300, 300));
    EXPECT_EQ(textOf("lvList/1/rlDesc"), lang(text::PayTodayNotReached, 500, 300, 500)) << "a row without a state";
    EXPECT_TRUE(widget<zel::ListView>("lvList/0/lvAwards").isScrollEnabled()) << "seven awards can be dragged";
    inspect<MergePayRebateView>("today");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvList"))) << "of five rows, those shown whole";
    // 500 asked less 300 paid leaves 200 gold, which the smaller goods cover with their 300, hence
    // the 30元 in the message.
    click("lvList/1/wt4/btnGet");
    EXPECT_TRUE(showsText("跳转充值30元")) << "200 gold are missing";
    click("lvList/0/wt4/btnGet");
    click("lvList/0/wt4/btnGet");
    EXPECT_EQ(sent<Rebate::CS_MERGE_PAY_FEEDBACK_AWARD>().size(), 1U) << "a second tap waits for the answer";
    EXPECT_EQ(lastSent<Rebate::CS_MERGE_PAY_FEEDBACK_AWARD>().id, 2);

    // Rows 4 and 5 are gone from this list. The count is read with no step in between, so the open
    // page has to follow the packet at once.
    sendToday(300, {{.id = 1, .pay = 60, .state = Claim::AlreadyGot},
                    {.id = 2, .pay = 300, .state = Claim::CanGet},
                    {.id = 3, .pay = 500}});
    EXPECT_EQ(widget<zel::ListView>("lvList").getItemCount(), 3);
    receive(Rebate::SC_CYCLE_PAY_FEEDBACK_AWARD{.id = 8, .result = 1});
    step();
    EXPECT_FALSE(isOpen<GetItemView>()) << "a row that is not held shows nothing";
    // Row 2 was the last claimable one, so once it is granted nothing is left to light the mark.
    receive(Rebate::SC_CYCLE_PAY_FEEDBACK_AWARD{.id = 2, .result = 1});
    EXPECT_FALSE(rebates().isHaveAwardOnAPRFunc());
}

// Unqualified packet names are the cycle's, those under Rebate are the merge's. Each side is fed
// in turn, and the other must stay untouched.
TEST_F(MergePayRebate, TheCycleRebatesPacketsOfTheSameNamesStayWithTheCycle) {
    mergedOn(1);
    // The cycle's row has its own fields, such as num, so one model could not read the other's
    // rows.
    receive(SC_CYCLE_DAY_PAY_FEEDBACK_INFO{.total = 50, .rows = {{.id = 1, .day = 1, .num = 10, .state = 1}}});
    EXPECT_TRUE(rebates().getInfoList().empty());
    EXPECT_EQ(CyclePayFeedbackController::getModel().getTotalCharge(), 50);
    sendAccumulated(700);
    // The totals differ, 700 against 50, so a packet landing in the wrong model shows up in one of
    // these two checks.
    EXPECT_EQ(rebates().getTotalCharge(), 700);
    EXPECT_EQ(CyclePayFeedbackController::getModel().getTotalCharge(), 50);
}

// Both lists hold a claimable row before the return, so each check below would fail if its list
// were kept.
TEST_F(MergePayRebate, AReturnToLoginForgetsTheLastAccountsRows) {
    mergedOn(1);
    sendAccumulated();
    sendToday(300, {{.id = 2, .pay = 300, .state = Claim::CanGet}});
    LoginController::get().doBackLogin();
    step();
    EXPECT_TRUE(rebates().getInfoList().empty());
    // Today's pay was 300 and has to go back to 0 along with the rows, or the next account would
    // be measured against it.
    EXPECT_EQ(rebates().getAPRTodayMyPayNum(), 0);
    EXPECT_FALSE(rebates().isHaveAwardOnAPRFunc());
    // The accumulated page has a mark of its own, apart from the one for today's page checked
    // above.
    EXPECT_FALSE(rebate().isRedOnAccRebate());
}

}  // namespace
