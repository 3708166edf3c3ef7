// The operators' activities: a recharge through the recharge window that the pay rebate pays, the sale's items bought
// once each for the recharged gold, sold out after, and the cost rebate, which counts the gold spent and pays its
// first row.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "schema/item_data.h"
#include "schema/task.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/operateactivity/view/OperateActivityView.h"

namespace {

/// The sale's first two items, the second of them the upgrade pill, which together cost what the cost rebate's
/// first row asks for.
constexpr int SALES = 2;
constexpr int SALE_PILL = 1040001;
constexpr int REBATE_COPPER_BAG = 1060005;
/// What the pay rebate's first rows give, which the recharge reaches.
constexpr int OPERATING_REBATE_BOOK = 1140001;

OperateActivityModel& operating() {
    return OperateActivityController::getModel();
}

std::int64_t operatingHolds(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

/// The names of the equipment that the tasks hand out, which every newcomer gets anyway.
std::vector<std::string> equipmentTheTasksGive() {
    std::vector<std::string> names;
    for (const TaskRow& task : conf(table::task)) {
        for (const RewardRecord& award : task.award) {
            const auto item = ConfigManager::getItemData(award.tid);
            if (item && item->type == BagDefine::ItemType::PlayerEquip) names.push_back(item->name);
        }
    }
    return names;
}

}  // namespace

class PlayThroughOperating : public PlayThrough {
protected:
    /// The operating window's tab of an activity type, which is the tab's id.
    void tapActivityTab(int type) {
        const auto frame = game().ui().findView<OperateActivityView>();
        ensure(static_cast<bool>(frame), "the operating window is not open");
        click(frame->getTabItem(frame->findTab(type)));
        advance(0.5s);
    }
    void buyFirstOnSale() {
        click("pgvList/0/btnBuy");
        waitFor("TipDialogView");
        click("btn_sure");
    }
};

TEST_F(PlayThroughOperating, ARechargePaysThePayRebateAndTheSalesGoldCountsForTheCostRebate) {
    using namespace OperateActivityDefine;
    gm("level 30");
    playWhatComes();
    // The cost rebate runs from the server's second day.
    if (!operating().isCanShowActivity(TypeAccCost)) gm("newday");
    awaitThat("the cost rebate", [] { return operating().isCanShowActivity(TypeAccCost); });
    advance(1s);
    backToHud();
    const std::int64_t paid = operating().getCurValByType(TypeAccPay);
    click("wtAddMoneyLink");
    payFor("pay68");
    backToHud();

    tapActivity(FuncBtn::OperateActivity);
    waitFor("OperateActivityView");
    tapActivityTab(TypeAccPay);
    waitFor("OperateActivityAccPayOrCostView");
    awaitThat("the counted recharge", [paid] { return operating().getCurValByType(TypeAccPay) > paid; });
    const std::int64_t books = operatingHolds(OPERATING_REBATE_BOOK);
    click("pgvList/0/btnGet");
    awaitThat("the pay rebate's row", [books] { return operatingHolds(OPERATING_REBATE_BOOK) > books; });
    putGainsAway();

    tapActivityTab(TypeLimitBuy);
    waitFor("OperateActivityLimitBuyView");
    for (const std::string& name : equipmentTheTasksGive()) EXPECT_FALSE(showsText(name)) << name << " on sale";
    const std::int64_t cost = operating().getCurValByType(TypeAccCost);
    const std::int64_t gold = MainPlayData::get().getGold();
    const std::int64_t pills = operatingHolds(SALE_PILL);
    const auto bought = [] {
        return std::ranges::count(operating().getLimitSaleItems(), AlreadyBuy, &LimitSaleEntry::status);
    };
    // A sold item goes last, sold out, and the next stands first.
    for (int sale = 1; sale <= SALES; ++sale) {
        buyFirstOnSale();
        awaitThat(fmt::format("sale {}", sale), [&] { return bought() == sale; });
        advance(0.3s);
    }
    EXPECT_TRUE(isVisible(fmt::format("pgvList/{}/imgSoldOut", operating().getLimitSaleItems().size() - 1)));
    EXPECT_EQ(operatingHolds(SALE_PILL), pills + 1);
    const std::int64_t spent = gold - MainPlayData::get().getGold();
    EXPECT_GT(spent, 0);
    awaitThat("the counted spending", [&] { return operating().getCurValByType(TypeAccCost) == cost + spent; });

    tapActivityTab(TypeAccCost);
    waitFor("OperateActivityAccPayOrCostView");
    const std::int64_t bags = operatingHolds(REBATE_COPPER_BAG);
    click("pgvList/0/btnGet");
    awaitThat("the cost rebate's row", [bags] { return operatingHolds(REBATE_COPPER_BAG) > bags; });
    putGainsAway();
    backToHud();
}
