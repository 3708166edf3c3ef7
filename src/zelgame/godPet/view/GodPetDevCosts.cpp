/*
 * Fills a panel's cost cells and reports whether the shown items are held, then tells the player
 * what is short when an action is refused.
 */
#include "zelgame/godPet/view/GodPetDevCosts.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Widget.h"
#include "texts/godPet.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/TipController.h"

namespace GodPetDevCosts {
namespace {

constexpr std::size_t ITEM = 0;
constexpr std::size_t COUNT = 1;

}  // namespace

GodPetCostCheck show(const std::vector<layout::ItemCostPanel>& cells, const std::vector<IntList>& costs) {
    GodPetCostCheck check;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const layout::ItemCostPanel& cell = cells.at(index);
        // A cost needs both an item and a count, so a shorter entry hides its cell and does not
        // count as missing. Costs beyond the last cell are not checked.
        const bool isShown = index < costs.size() && costs.at(index).values.size() > COUNT;
        cell->setVisible(isShown);
        if (!isShown) continue;
        const auto& values = costs.at(index).values;
        const ItemCost cost{.tid = values.at(ITEM), .count = values.at(COUNT)};
        cost.show(cell, GOD_PET_COUNT_COLORS);
        if (cost.isHeld()) continue;
        check.enough = false;
        // Later shortages overwrite earlier ones: if the second and third items are short, the
        // third is reported.
        check.missing = cost.tid;
    }
    return check;
}

void refuse(int missingItem) {
    TipController& tips = TipController::get();
    // An id of 0 means no item to point at, so only the message appears.
    if (missingItem != 0) tips.showTipsByItemType(PropsController::createPropsVo({.itemTid = missingItem, .cnt = 0}));
    tips.showMsgOnNode(lang(text::GodPetMaterialShort));
}

}  // namespace GodPetDevCosts
