// The recharge feedback frame and its three pages during an activity cycle, fed through the real packets.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/Time.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/PayFeedbackProtocol.h"
#include "protocol/WelfareProtocol.h"
#include "support/InGame.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/view/CyclePayFeedbackView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"
#include "zelgame/payfeedback/view/AccPayFeedbackView.h"
#include "zelgame/payfeedback/view/PayFeedbackView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/welfare/view/NDaysPayView.h"

namespace {

using namespace LoopActivityDefine;
namespace Claim = AwardClaimState;

// Rewards of the days page's second offer alone: the outfit is what its last day gives, the box
// what its first day gives.
constexpr int OUTFIT = 21010001;
constexpr int BOX = 29010001;

/// The first rewards of a pay offer's usual mix, each item once: bound gold, books, stones and pills.
std::vector<RewardRecord> prizes(int count) {
    // Built once and copied from on each call, so a test may change the list it gets. The mix has
    // eight entries and count is not checked against that: a larger count would read past its end.
    static const std::vector<RewardRecord> MIX{
        {.tid = 10002, .num = 50},  {.tid = 1140001, .num = 2}, {.tid = 2030001, .num = 5}, {.tid = 2060001, .num = 3},
        {.tid = 2190001, .num = 1}, {.tid = 2370001, .num = 1}, {.tid = 1040001, .num = 1}, {.tid = 2250001, .num = 1}};
    return {MIX.begin(), MIX.begin() + count};
}

// Puts the player in the game at level 40 with two goods on sale. The helpers build packets and
// hand them to receive, so a test reaches the models the way the server's data would.
class PayFeedbackPages : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().level = 40;
        // The jump texts depend on these two goods. An amount of "4000" reads as 40元 in them, and
        // a shortfall of 301 to 400 gold can be met by the second one but not by the first.
        receive(SC_PAY_GOODS_LIST{{{.item_id = "pay30", .amount = "3000", .gold = 300},
                                   {.item_id = "pay40", .amount = "4000", .gold = 400}}});
    }

    // Server time, not the machine's clock, so that the tests that add to serverTimeOffset move
    // this value as well.
    static std::int64_t now() { return GameData::get().getServerTime(); }

    /// A cycle that began at today's midnight and lasts this long, with the rebates' kinds open.
    void startCycle(std::int64_t length = 4 * Time::DAY, int round = 1, int loop = 1) {
        // The length counts from midnight and not from the moment of the call, so today is wholly
        // the cycle's day 1 and a length of whole days ends at a midnight.
        const std::int64_t start = Time::getZeroTime(now());
        receive(SC_CYCLE_ACTIVITY_INFO{.loop = loop, .round = round, .startTime = start, .endTime = start + length});
        setKinds(StateOpen);
    }
    // Gives all three kinds the same state in one packet. StateEnd sent this way ends them
    // whatever end time the cycle was given.
    void setKinds(int state) {
        receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = TypeAccPay, .state = state},
                                                 {.type = TypeAccPayFeedback, .state = state},
                                                 {.type = TypeNDaysPay, .state = state}}});
    }
    // The number of states sets the length of the offer: {1, 0, 0} makes three days with day 1
    // claimable. State 2 marks a claimed day, and paid is the count of days paid so far.
    void payDays(int paid, std::vector<int> states) {
        SC_NDAYS_PAY_DATA data{.pay_acc_day = paid, .award_state = std::move(states)};
        // The size is read from the packet, because states has already been moved into it. Days
        // count from 1, so the state at index 0 belongs to cycle_day 1.
        for (int day = 1; day <= static_cast<int>(data.award_state.size()); ++day)
            data.award_cfg.push_back({.cycle_day = day, .award = prizes(2)});
        receive(data);
    }
};

// Ids are followed upwards from 1 until one is missing. The result is then sorted with the
// claimable entry first and the claimed one last, which is why id 2 comes before id 1.
TEST_F(PayFeedbackPages, TodaysEntriesListUpToTheFirstGapAndReadAgainstTodaysPay) {
    receive(SC_CYCLE_PAY_FEEDBACK{.today_pay = 300,
                                  .rows = {{.id = 1, .num = 100, .state = Claim::AlreadyGot},
                                           {.id = 2, .num = 300, .state = Claim::CanGet},
                                           {.id = 4, .num = 648, .state = Claim::CanNotGet}}});
    auto rows = PayFeedbackController::getModel().getAccPayRebateListData();
    ASSERT_EQ(rows.size(), 2U) << "id 4 lies beyond the gap at 3";
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(rows[0].desc, "今日充值300元宝<font color='#00de2b'>(300/300)</font>");
    EXPECT_EQ(rows[1].id, 1);

    // Only id 3 is sent. It fills the gap, so the stored id 4 becomes reachable and the list grows
    // from two rows to four.
    receive(SC_CYCLE_PAY_FEEDBACK{.today_pay = 300, .rows = {{.id = 3, .num = 648, .state = Claim::CanNotGet}}});
    rows = PayFeedbackController::getModel().getAccPayRebateListData();
    ASSERT_EQ(rows.size(), 4U) << "a new list keeps the entries it does not name";
    // An unreached goal is written in red and a reached one in green. Id 3 stands right behind the
    // claimable id 2 and ahead of the claimed id 1.
    EXPECT_EQ(rows[1].desc, "今日充值648元宝<font color='#ff5a4d'>(300/648)</font>");

    // A result other than 0 is a refusal, so id 2 has to stay claimable for the accepted answer
    // that follows.
    receive(SC_CYCLE_PAY_FEEDBACK_AWARD{.id = 2, .result = 3});
    EXPECT_TRUE(PayFeedbackController::getModel().isHaveAwardOnAPRFunc()) << "a refused claim changes nothing";
    receive(SC_CYCLE_PAY_FEEDBACK_AWARD{.id = 2, .result = 0});
    EXPECT_FALSE(PayFeedbackController::getModel().isHaveAwardOnAPRFunc());
}

TEST_F(PayFeedbackPages, TheFrameOpensAtAnOpenTabNamesTheDaysTabAndClosesWithTheCycle) {
    // No cycle has been started and no tab is named, so the frame has to find an open tab by
    // itself.
    PayFeedbackController::get().openEnter();
    ASSERT_TRUE(isOpen<AccPayFeedbackView>()) << "today's rebate is always offered";
    EXPECT_FALSE(showsText("不在活动时间内")) << "no message when a tab opens";
    close<PayFeedbackView>();

    startCycle();
    // Three states make a three-day offer, from which the tab takes its name 三天累充. The frame must
    // be opened after this packet for the tab's text to be read below.
    payDays(2, {1, 0, 0});
    PayFeedbackController::get().openEnter(PayFeedbackDefine::NDaysPay);
    ASSERT_TRUE(isOpen<NDaysPayView>());
    EXPECT_EQ(textOf("tab1"), "累充返利");
    EXPECT_EQ(textOf("tab3"), "三天累充") << "the name follows the offer's three days";

    // The cycle's end time is still days ahead here. The ended kinds alone close the frame, and
    // asking for the tab afterwards gives a message.
    setKinds(StateEnd);
    EXPECT_FALSE(isOpen<PayFeedbackView>());
    PayFeedbackController::get().openEnter(PayFeedbackDefine::NDaysPay);
    EXPECT_TRUE(showsText("活动未开启或已结束"));
}

TEST_F(PayFeedbackPages, TodaysPageClaimsAReachedEntryAndPaysForAMissingOne) {
    startCycle();
    // The entries carry seven, six and two rewards. Seven and six lie on either side of the limit
    // from which a reward list can be dragged.
    receive(SC_CYCLE_PAY_FEEDBACK{.today_pay = 300,
                                  .rows = {{.id = 1, .num = 100, .state = Claim::CanGet, .awards = prizes(7)},
                                           {.id = 2, .num = 648, .state = Claim::CanNotGet, .awards = prizes(6)},
                                           {.id = 3,
                                            .num = 1280,
                                            .state = Claim::CanNotGet,
                                            .awards = {{.tid = 10002, .num = 80}, {.tid = 1060005, .num = 2}}}}});
    PayFeedbackController::get().openEnter(PayFeedbackDefine::AccPayRebate);
    advance(100ms);
    inspect<PayFeedbackView>("today");
    // No answer arrives between the two taps, so the second must not send another claim.
    click("lvList/0/wt4/btnGet");
    click("lvList/0/wt4/btnGet");
    ASSERT_EQ(sent<CS_CYCLE_PAY_FEEDBACK_AWARD>().size(), 1U) << "a second tap waits for the answer";
    EXPECT_EQ(lastSent<CS_CYCLE_PAY_FEEDBACK_AWARD>().id, 1);
    // The entry needs 648 and 300 are paid, which leaves 348. The 300 gold goods fall short, so
    // the jump goes to the goods of 400 gold, priced at 40元.
    click("lvList/1/wt4/btnGet");
    EXPECT_TRUE(showsText("跳转充值40元")) << "348 gold are missing, which the 400 goods cover";
    EXPECT_TRUE(widget<zel::ListView>("lvList/0/lvAwards").isScrollEnabled()) << "seven rewards can be dragged";
    auto& six = widget<zel::ListView>("lvList/1/lvAwards");
    EXPECT_FALSE(six.isScrollEnabled());
    // Items count from 0, so item 5 is the sixth and last. Its right edge has to lie within the
    // list, as dragging is off for this row.
    EXPECT_LE(six.getItem(5)->getDerivedRect().right(), six.getDerivedRect().right())
        << "six rewards all show, since they cannot be dragged into sight";
}

TEST_F(PayFeedbackPages, TheCyclePageHasATabAWholeDayAndOnlyDaysUpToTodayCanBeChosen) {
    // Half a day beyond six whole ones checks that the tabs are rounded down: the unfinished day
    // gets none.
    startCycle(6 * Time::DAY + 12 * Time::HOUR, 903, 2);
    // Day 1 has three rows, sent out of order and with the claimable one in the middle, and day 2
    // has one. The different counts later show which day's rows are on the page.
    receive(SC_CYCLE_DAY_PAY_FEEDBACK_INFO{
        .total = 600,
        .rows = {{.id = 11, .day = 1, .num = 1000, .awards = prizes(3)},
                 {.id = 12, .day = 1, .num = 300, .state = Claim::CanGet, .awards = prizes(2)},
                 {.id = 13, .day = 1, .num = 3000, .awards = prizes(4)},
                 {.id = 21, .day = 2, .num = 60, .awards = prizes(1)}}});
    PayFeedbackController::get().openEnter(PayFeedbackDefine::PayRank);
    advance(100ms);
    ASSERT_TRUE(isOpen<CyclePayFeedbackView>());
    inspect<PayFeedbackView>("cycle");
    EXPECT_EQ(widget<zel::ListView>("lvDays").getItemCount(), 6) << "six and a half days give six tabs";
    EXPECT_EQ(widget<zel::Picturebox>("imgBanner").getPictureName(), "jpg/banner_payround6.jpg");
    // The total is 600, yet the text says 300/300: the paid share is capped at the row's goal.
    EXPECT_EQ(textOf("lvList/0/rlDesc"), "累计充值300元宝<font color='#00de2b'>(300/300)</font>") << "claimable first";

    // The second row is id 11 with a goal of 1000, so 1000 - 600 = 400 are missing. Goods that
    // give exactly the missing amount are enough, hence 40元 again.
    click("lvList/1/wt4/btnGet");
    EXPECT_TRUE(showsText("跳转充值40元")) << "400 are missing";
    click("lvList/0/wt4/btnGet");
    click("lvList/0/wt4/btnGet");
    EXPECT_EQ(sent<CS_CYCLE_ACC_PAY_FEEDBACK>().size(), 1U) << "a second tap waits for the answer";
    EXPECT_EQ(lastSent<CS_CYCLE_ACC_PAY_FEEDBACK>().id, 12);
    // Id 12 was the one claimable row, so once its claim is accepted the red dot has to go out.
    receive(SC_CYCLE_DAY_PAY_FEEDBACK{.id = 12, .result = 0});
    advance(100ms);
    EXPECT_FALSE(CyclePayFeedbackController::get().checkRedDoc());
    EXPECT_TRUE(isOpen<GetItemView>()) << "the claimed rewards are shown";
    close<GetItemView>();

    // Index 1 is day 2, which is tomorrow as the cycle began today. The tap brings a message and
    // leaves day 1 chosen; switching would have left a single row in the list.
    click("lvDays/1/btnTab2");
    advance(400ms);
    EXPECT_TRUE(showsText("第2天开启"));
    EXPECT_EQ(widget<zel::ListView>("lvList").getItemCount(), 3) << "today's rows stay";
}

TEST_F(PayFeedbackPages, ACycleReportedAsEndlessGivesAMonthOfTabs) {
    // Half of the largest value keeps start + length from overflowing, while it is still far
    // longer than any real cycle. The day count must then stop at its upper limit, or the page
    // would need a tab for each of those days.
    startCycle(std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_EQ(CyclePayFeedbackController::get().getActivityTotalDay(), CyclePayFeedbackController::MOST_CYCLE_DAYS);
}

TEST_F(PayFeedbackPages, TheCyclePageKeepsItsLastTimeWhenTheCycleEndsAndThenClosesTheFrame) {
    startCycle(2 * Time::DAY);
    // Moves the clock to two seconds before the end. Adding the wanted time minus now() works
    // whatever the offset already is, and today's midnight is read before the shift, so it is the
    // one the cycle started at.
    GameData::get().serverTimeOffset += Time::getZeroTime(now()) + 2 * Time::DAY - 2 - now();
    PayFeedbackController::get().openEnter(PayFeedbackDefine::PayRank);
    step();
    ASSERT_TRUE(isOpen<CyclePayFeedbackView>());
    EXPECT_EQ(textOf("labTime"), "0分2秒");
    advance(1s);
    EXPECT_EQ(textOf("labTime"), "0分1秒");
    advance(1s);
    // At the end itself nothing is left to count, and the label keeps 0分1秒 instead of going to
    // zero. The frame is still there at this moment and closes shortly after.
    EXPECT_EQ(textOf("labTime"), "0分1秒") << "the time left keeps its last text";
    advance(200ms);
    EXPECT_FALSE(isOpen<PayFeedbackView>());
}

TEST_F(PayFeedbackPages, TheCyclePageClosesFromTheMidnightOfItsLastDay) {
    // The midnight that begins the day on which endTime falls, which is tomorrow. For a cycle that
    // ends exactly at a midnight, as in the test above, this midnight and the end are the same
    // moment.
    const std::int64_t lastMidnight = Time::getZeroTime(now()) + Time::DAY;
    receive(SC_CYCLE_ACTIVITY_INFO{
        .loop = 1, .round = 1, .startTime = lastMidnight - 3 * Time::DAY, .endTime = lastMidnight + 22 * Time::HOUR});
    setKinds(StateOpen);
    // The cycle ends at 22:00 of its last day, while its kind is still open.
    for (const auto& [time, isOpen] : {std::pair{lastMidnight - 1, true}, std::pair{lastMidnight, false},
                                       std::pair{lastMidnight + 12 * Time::HOUR, false}}) {
        // Each round shifts the clock by the distance from the present reading, so the shifts of
        // earlier rounds are not counted twice.
        GameData::get().serverTimeOffset += time - now();
        // A failure prints the seconds from the last midnight: -1, 0 or 43200 for noon.
        EXPECT_EQ(CyclePayFeedbackController::get().checkOpen(), isOpen) << time - lastMidnight;
    }
}

// The order is claimable, then unreached, then claimed days. With states {2, 1, 0, 0, 0} the rows
// are days 2, 3, 4, 5 and 1, so index 2 is day 4 and index 4 is day 1.
TEST_F(PayFeedbackPages, TheDaysPageSortsClaimableDaysFirstAndShowsTheOutfitOrElseTheBox) {
    startCycle();
    payDays(3, {2, 1, 0, 0, 0});
    PayFeedbackController::get().openEnter(PayFeedbackDefine::NDaysPay);
    advance(100ms);
    EXPECT_EQ(textOf("lvList/0/rlTitle"), "累计充值2天<font color='#00de2b'>(2/2)</font>");
    EXPECT_EQ(textOf("lvList/2/rlTitle"), "累计充值4天<font color='#ff5a4d'>(3/4)</font>");
    // Three days are paid, but the count is capped at the day's goal and reads 1/1.
    EXPECT_EQ(textOf("lvList/4/rlTitle"), "累计充值1天<font color='#00de2b'>(1/1)</font>");
    EXPECT_TRUE(isVisible("imgBox")) << "no outfit among the rewards";

    // This row is day 3, and three days are paid. Its state is still 0, and the state decides: the
    // tap is refused on the spot and no claim is sent.
    click("lvList/1/wt4/btnGet");
    EXPECT_TRUE(showsText("未达到领取条件"));
    EXPECT_TRUE(sent<CS_NDAYS_PAY_SIGN>().empty());
    click("lvList/0/wt4/btnGet");
    click("lvList/0/wt4/btnGet");
    EXPECT_EQ(sent<CS_NDAYS_PAY_SIGN>().size(), 1U) << "a second tap waits for the page's list";
    EXPECT_EQ(lastSent<CS_NDAYS_PAY_SIGN>().day, 2);

    // The outfit is on the last day and the box on the first, so the page has to look through all
    // days before it settles for the box. This list is also the answer for which the claimed row
    // was waiting.
    SC_NDAYS_PAY_DATA withOutfit{.pay_acc_day = 1, .award_state = {1, 0, 0}};
    withOutfit.award_cfg = {{.cycle_day = 1, .award = {{.tid = BOX, .num = 1}}},
                            {.cycle_day = 2, .award = prizes(1)},
                            {.cycle_day = 3, .award = {{.tid = OUTFIT, .num = 1}}}};
    receive(withOutfit);
    // Waits until the earlier refusal message has left the screen, so that it does not lie over
    // the page when it is inspected.
    advance(5s);
    ASSERT_FALSE(showsText("未达到领取条件")) << "the refusal has faded";
    inspect<PayFeedbackView>("days");
    // Day 1 is claimable and days 2 and 3 are not reached, so the rows keep the order of the days
    // and index 2 is day 3.
    EXPECT_EQ(textOf("lvList/2/rlTitle"), "累计充值3天<font color='#ff5a4d'>(1/3)</font>")
        << "the outfit's day is ahead";
    EXPECT_TRUE(isVisible("wtFigure"));
    EXPECT_FALSE(isVisible("imgBox"));
    EXPECT_TRUE(isVisible("imgDressName"));
}

}  // namespace
