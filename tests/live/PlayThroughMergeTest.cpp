// A merged server's pay rebate: a recharge through the pay sheet on the merge's first day is rebated on both of its
// pages, the accumulated one and the day's.
#include <algorithm>

#include "live/support/PlayThrough.h"
#include "platform/base/Numbers.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"

namespace {

/// The recharge of three hundred gold, which the rebates' first two rows of each page ask for.
constexpr auto REBATED_RECHARGE = "pay30";
constexpr int REBATED_GOLD = 300;
constexpr int ROWS_REACHED = 2;

MergePayRebateModel& mergeRebates() {
    return MergePayRebateController::getModel();
}

}  // namespace

TEST_F(PlayThrough, ARechargeOnTheMergesFirstDayIsRebatedOnBothPagesOfItsPayRebate) {
    namespace Merge = MergeActivityDefine;
    gm("level 40");
    // A merged server past its first week, on the merge's first day.
    gm("openday 9");
    gm("mergeday 1 1");
    awaitThat("the merge's pay rebate", [] { return MergePayRebateController::get().isOpen(); });
    playWhatComes();
    click("wtAddMoneyLink");
    payFor(REBATED_RECHARGE);
    awaitThat("the rebated recharge", [] {
        return mergeRebates().getTotalCharge() == REBATED_GOLD && mergeRebates().getAPRTodayMyPayNum() == REBATED_GOLD;
    });
    backToHud();

    tapActivity(FuncBtn::MergePayRebate);
    waitFor("MergeAccRebateView");
    advance(0.5s);
    const auto claimedOfTheTotal = [] {
        return std::ranges::count(mergeRebates().getInfolistByDay(1), Merge::AlreadyGot, &PayDayRow::state);
    };
    for (int claim = 1; claim <= ROWS_REACHED; ++claim) {
        click("lvList/0/wt4/btnGet");
        awaitThat("the total's claim", [&] { return claimedOfTheTotal() == claim; });
        putGainsAway();
    }
    EXPECT_FALSE(MergePayRebateController::get().isRedOnAccRebate());

    tapTab("MergeDayRebateView");
    const auto claimedOfTheDay = [] {
        return std::ranges::count(mergeRebates().getAccPayRebateListData(), Merge::AlreadyGot,
                                  &AccPayRebateListRow::state);
    };
    for (int claim = 1; claim <= ROWS_REACHED; ++claim) {
        click("lvList/0/wt4/btnGet");
        awaitThat("the day's claim", [&] { return claimedOfTheDay() == claim; });
        putGainsAway();
    }
    EXPECT_FALSE(MergePayRebateController::get().isRedOnFunc());
    backToHud();
}
