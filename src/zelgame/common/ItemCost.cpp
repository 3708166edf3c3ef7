/*
 * Shows the price of a step from an item id and a needed count. The amount held is read from the
 * bag at each call, so a panel filled earlier keeps its old numbers until it is shown again.
 */
#include "zelgame/common/ItemCost.h"

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "layout/ItemCostPanel.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

std::int64_t ItemCost::held() const {
    return BagModel::get().getCntByItemTId(tid);
}

void ItemCost::show(const layout::ItemCostPanel& panel) const {
    const Item item = PropsController::createPropsVo({.itemTid = tid});
    // The cell shows no count, as the panel's own count text carries the held and needed numbers.
    PropItem::createItem(panel.costCell, item, {.notShowCnt = true});
    panel.costName->setText(item->getName());
    QualityLooks::setNameColorByStep(panel.costName, item->getDefaultcolor());
    QualityLooks::setPropNumberColor(panel.costCount, held(), count);
}

void ItemCost::show(const layout::ItemCostPanel& panel, const CostCountColors& colors) const {
    // The plain fill colours the count too, so the caller's colour must be set after it.
    show(panel);
    panel.costCount->setTextColor(isHeld() ? colors.enough : colors.lack);
}

std::string ItemCost::coloredName() const {
    const ItemTemplate item(tid);
    const auto color = Quality::PropNameColor.at(static_cast<std::size_t>(item.getDefaultcolor()));
    return fmt::format("<font align = 'center' color = '{}'>{}</font>", color, item.getName());
}

void ItemCost::showTip() const {
    TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = tid}));
}
