// What a recharge and a draw bring, from the HUD's folders: the first recharge's gift, the first week's rebate and paid
// day, the cycle's recharge feedback, the invest plan bought with recharged gold, the fund bought through the pay
// sheet, the girl box's free draw, the destiny gift box's free and paid draws, and the first week's promotion rank.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/RankActivityRecords.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/WelfareModel.h"

namespace {

/// The recharge of sixty gold, which the first rows of the rebates ask for.
constexpr auto SIXTY_GOLD = "pay6";
// The bag's count of this item is what shows that the rebate's first row has paid, so it is read
// before the claim and again after.
constexpr int REWARD_BOUND_GOLD = 10002;
// Both pages of the recharge feedback give this item in their first row, so one count serves the
// claims on both.
constexpr int REWARD_BOOK = 1140001;
/// The recharge that pays for the invest plan or a paid draw, and the pill of the plan's days.
constexpr auto GOLD_FOR_THE_PLAN = "pay128";
constexpr int PLAN_PILL = 1040003;
/// The promotion race of the first day, and its target that two companions of level 40 reach.
constexpr int FIRST_DAYS_RACE = 1;
constexpr int REACHED_TARGET = 5;

// Reads the bag anew on every call. The tests keep the count from before a claim and wait for a
// higher one, so they depend on the gain and not on its exact size.
std::int64_t countHeld(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

// Returns a reference to the controller's own model, so a waiting lambda that calls this sees each
// change as it comes, without a capture.
OpenActivityModel& firstWeek() {
    return OpenActivityController::getModel();
}

InvestPlanModel& investPlan() {
    return InvestPlanController::getModel();
}

ExtraterritorialInvestModel& fund() {
    return ExtraterritorialInvestController::getModel();
}

}  // namespace

// One recharge feeds three claims in turn: the first recharge's gift, the first row of the rebate
// and the first paid day. The recharge has to come first, since each later step only collects what
// it made ready.
TEST_F(PlayThrough, AFirstRechargeInTheFirstWeekBringsItsGiftARebateAndAPaidDay) {
    gm("level 30");
    gm("openday 1");
    playWhatComes();
    click("wtAddMoneyLink");
    payFor(SIXTY_GOLD);
    // The rebate's flag shows that the recharge has reached the first week's model, so the folder
    // is opened only after that.
    awaitThat("the rebate", [] { return firstWeek().accPayRebate().isHaveAwardOnAPRFunc(); });
    backToHud();

    tapActivity(FuncBtn::FirstPay);
    waitFor("ChargeGiftView");
    click("charge");
    awaitThat("the first recharge's gift", [] { return FirstPayController::get().isFirstPayAwardGot(); });
    putGainsAway();
    backToHud();

    tapActivity(FuncBtn::OpenActivity);
    waitFor("OpenActivityAccPayRebateView");
    // Taken after the first recharge's gift is put away, so whatever that gift holds can't pass
    // for the rebate's gold.
    const std::int64_t gold = countHeld(REWARD_BOUND_GOLD);
    click("lvList/0/wt4/btnGet");
    awaitThat("the rebate's gold", [gold] { return countHeld(REWARD_BOUND_GOLD) > gold; });
    putGainsAway();
    // A recharge of this size readies a single rebate row; once that is claimed, no award may be
    // left waiting.
    EXPECT_FALSE(firstWeek().accPayRebate().isHaveAwardOnAPRFunc());

    tapTab("OpenActivitySevenDaysPayView");
    // The recharge counts as one paid day, so row 0 of the list is day 1, the day whose state is
    // awaited below.
    EXPECT_EQ(firstWeek().sevenDaysPay().payAccDay(), 1);
    click("lvList/0/wt4/btnGet");
    awaitThat("the paid day's award",
              [] { return firstWeek().sevenDaysPay().stateOf(1) == OpenActivityDefine::AlreadyGot; });
    putGainsAway();
    backToHud();
}

TEST_F(PlayThrough, TheCyclesRechargeFeedbackPaysARechargeOnItsTabs) {
    gm("level 40");
    gm("openday 9");
    gm("cycle 1");
    awaitThat("the recharge feedback", [] { return PayFeedbackController::get().isOpen(); });
    playWhatComes();
    click("wtAddMoneyLink");
    payFor(SIXTY_GOLD);
    // The paid day is kept by the welfare model, not by the feedback model, which is why the two
    // pages are checked on different controllers at the end.
    awaitThat("the day paid", [] { return WelfareController::getModel().getNDaysPayData().payAccDay == 1; });
    backToHud();

    tapActivity(FuncBtn::AccPayAward);
    waitFor("PayFeedbackView");
    for (const char* page : {"AccPayFeedbackView", "NDaysPayView"}) {
        tapTab(page);
        // Read again for each page. With one count from before the loop, the books of the first
        // page would satisfy the wait on the second at once.
        const std::int64_t books = countHeld(REWARD_BOOK);
        click("lvList/0/wt4/btnGet");
        awaitThat(fmt::format("the claim on {}", page), [books] { return countHeld(REWARD_BOOK) > books; });
        putGainsAway();
    }
    // More books only show that something was paid; the two states show that the first row of each
    // page is now marked as taken.
    EXPECT_EQ(PayFeedbackController::getModel().getAPRAwardState(1), AwardClaimState::AlreadyGot);
    EXPECT_EQ(WelfareController::getModel().getNDaysPayState(1), AwardClaimState::AlreadyGot);
    backToHud();
}

TEST_F(PlayThrough, TheInvestPlanIsBoughtWithRechargedGoldAndPaysOnTheServersNextDayAgain) {
    gm("level 30");
    awaitThat("the invest plan", [] { return investPlan().isOpenInvestPlan(); });
    playWhatComes();
    click("wtAddMoneyLink");
    payFor(GOLD_FOR_THE_PLAN);
    backToHud();

    tapHud("btnWelfare");
    waitFor("InvestPlanView");
    click("btnInvest");
    advance(0.3s);
    click("btn_sure");
    awaitThat("the plan bought", [] { return investPlan().getInvestStatus() == 1; });
    // Day 1 is claimed on the day of purchase, and day 2 only after the server's day is moved on.
    // The rows count from 0, so day 2 is claimed at pv1/1.
    for (const int day : {1, 2}) {
        if (day > 1) gm("newday");
        // The new day has to reach the plan's model before the click, or the row of day 2 would be
        // pressed too early.
        awaitThat(fmt::format("day {}", day), [day] { return investPlan().getInvestAwardDay() == day; });
        advance(0.5s);
        const std::int64_t pills = countHeld(PLAN_PILL);
        click(fmt::format("pv1/{}/wt1/btnGetAward", day - 1));
        awaitThat(fmt::format("day {}'s pills", day), [pills] { return countHeld(PLAN_PILL) > pills; });
        putGainsAway();
    }
    backToHud();
}

TEST_F(PlayThrough, TheFundIsBoughtThroughThePaySheetAndItsFirstDayTaken) {
    gm("level 80");
    playWhatComes();
    tapActivity(FuncBtn::ExtraterritorialInvest);
    waitFor("ExtraterritorialInvestView");
    click("btnBuy");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the fund", [] { return fund().isBought(); });
    // Read after the purchase is confirmed, so only the first day's award can account for the rise
    // checked below.
    const std::int64_t bonds = MainPlayData::get().bindGold;
    click("pgvAwards/0/wtTouch");
    awaitThat("the first day", [] { return fund().getReceiveCount() == 1; });
    putGainsAway();
    EXPECT_GT(MainPlayData::get().bindGold, bonds);
    backToHud();
}

TEST_F(PlayThrough, TheGirlBoxsFreeDrawIsTakenFromTheTreasureFolder) {
    gm("level 40");
    awaitThat("the girl box", [] { return BeautyLotteryController::get().isBeautyLotteryFunctionOpen(); });
    playWhatComes();
    tapActivity(FuncBtn::BeautyLottery);
    waitFor("BeautyLotteryEnterView");
    click("btnBeautyLottery");
    waitFor("BeautyLotteryView");
    advance(1.2s);
    // Read just before the draw, so that an equal amount afterwards means this draw took nothing.
    const std::int64_t gold = MainPlayData::get().gold;
    click("btnOnce");
    waitFor("BeautyLotteryDrawAwardView");
    click("btnConfirm");
    EXPECT_EQ(MainPlayData::get().gold, gold) << "the day's draw is free";
    backToHud();
}

TEST_F(PlayThrough, TheDestinyGiftBoxDrawsOnceFreeADayAndThenForRechargedGold) {
    gm("level 40");
    awaitThat("the destiny gift box", [] { return DestinyGiftBoxController::get().isOpenOnXFXY(); });
    playWhatComes();
    click("wtAddMoneyLink");
    payFor(GOLD_FOR_THE_PLAN);
    backToHud();

    tapActivity(FuncBtn::DestinyGiftBox);
    waitFor("DestinyGiftView");
    advance(2s);  // the ring of prizes turns in
    // Read once, after the recharge and before both draws. The free draw must leave it equal and
    // the paid one must leave it lower, so both are measured from the same start.
    const std::int64_t gold = MainPlayData::get().gold;
    for (const bool isFree : {true, false}) {
        click("btnOne");
        waitFor("DestinyGiftSuccessView");
        advance(0.5s);
        // Leaves the prize window; the next draw can be pressed only when that window is closed
        // and the ring has had its time to turn in again.
        click("btnShop");
        awaitThat("the ring again", [] { return !game().ui().isOpened("DestinyGiftSuccessView"); });
        advance(2s);
        if (isFree) {
            EXPECT_EQ(MainPlayData::get().gold, gold) << "the day's first draw";
        }
    }
    EXPECT_LT(MainPlayData::get().gold, gold) << "the second is paid in gold";
    backToHud();
}

TEST_F(PlayThrough, TheFirstWeeksPromotionRankCountsTheFittedCompanionsAndPaysItsReachedTarget) {
    gm("level 40");
    gm("openday 1");
    for (const char* pet : {"pet 101", "pet 102"}) gm(pet);
    // The other players of the new server.
    gm("rankfill 30");
    awaitThat("two pets", [] { return PetModel::get().getPetCount() == 2; });
    playWhatComes();
    // The race of the first day counts the levels of the fighting and the fitted companions.
    tapHud("btnGirl");
    waitFor("PetNatureView");
    // Only fighting and fitted companions count, so without this step the second one would add
    // nothing towards the target.
    fitPet(2);
    backToHud();

    auto& ranks = OpenActivityController::getModel().rankActivities();
    tapActivity(FuncBtn::OpenActivityPromtRank);
    waitFor("OpenActivityPromtRankContentView");
    // Gives the target's state, or -1 while the panel's awards don't hold it yet. The check with
    // contains keeps at from throwing when the wait polls before the awards have arrived.
    const auto targetState = [&ranks] {
        const auto& awards = ranks.getRankActivityPanelInfoByType(FIRST_DAYS_RACE).rank_awards;
        return awards.contains(REACHED_TARGET) ? awards.at(REACHED_TARGET).state : -1;
    };
    awaitThat("the reached target",
              [&] { return targetState() == OpenActivityDefine::RankActivityRankAwardState::CanGet; });
    advance(0.2s);
    // Targets are numbered from 1 and the rows from 0, so target 5 is claimed at row 4.
    click(fmt::format("pgvListAward/{}/btn_lingqu", REACHED_TARGET - 1));
    awaitThat("the claimed target",
              [&] { return targetState() == OpenActivityDefine::RankActivityRankAwardState::HasGet; });
    putGainsAway();
    click("btn_xiangqing");
    waitFor("OpenActivityPromtRankListView");
    // The list may be null until the ranking has arrived. More than one entry is asked for, so a
    // list with the player alone doesn't pass.
    awaitThat("the ranked players", [&ranks] {
        const auto list = ranks.getRankListByType(FIRST_DAYS_RACE);
        return list && list->size() > 1;
    });
    backToHud();
}
