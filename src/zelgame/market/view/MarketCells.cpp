/*
 * Turns listings and deal records into items and draws those in cells, labels and markup, keeping
 * nothing between calls. A record goes through itemOf first, and the item it gives is what the
 * other functions take. Both itemOf overloads need records that passed the market's filters,
 * because marketTid expects that.
 */
#include "zelgame/market/view/MarketCells.h"

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/MarketProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace MarketCells {
namespace {

std::string colourOf(const Quality::Colors& colours, int quality) {
    // The clamp takes a quality outside the range to its nearest end, since at throws for an index
    // past the table.
    return std::string(colours.at(static_cast<std::size_t>(std::clamp(quality, 0, Quality::MaxTypeNumber))));
}

}  // namespace

Item itemOf(const MarketGoodRecord& good) {
    return PropsController::createPropsVo({.itemTid = marketTid(good.item_tid), .cnt = good.item_num}, good.attr_list,
                                          good.create_name);
}

Item itemOf(const MarketDealRecord& deal) {
    return PropsController::createPropsVo({.itemTid = marketTid(deal.item_tid), .cnt = deal.item_num}, deal.attr_list,
                                          deal.create_name);
}

void showItem(Ptr<zel::Widget> cell, const Item& item, bool withTip) {
    const bool isEquip = item->getType() == BagDefine::ItemType::PlayerEquip;
    const Item worn = isEquip ? BagModel::get().getPlayerEquipOnBodyByPos(item->getSubtype()) : nullptr;
    // When there is worn equipment to compare with, the item's own tip is turned off, so that it
    // does not compete with the comparison bound below.
    const PropItem shown =
        PropItem::createItem(cell, item, {.notTips = !withTip || worn, .needShowNoUse = true, .isShowArrow = true});
    if (!worn || !withTip) return;
    // Both items are captured by value, because the handler runs after this call has returned.
    shown.bindTouchEvent({*cell, [worn, item] { TipController::get().showPlayerEquipCompair(worn, item); }});
}

void showPlainItem(Ptr<zel::Widget> cell, const Item& item) {
    PropItem::createItem(cell, item);
}

void showName(Ptr<zel::Label> label, const PropsVo& item, NameColors colours) {
    label->setText(item.getName());
    QualityLooks::setNameColorByStep(label, std::clamp(item.getDefaultcolor(), 0, Quality::MaxTypeNumber), colours);
}

std::string nameMarkup(const PropsVo& item) {
    // Escaping keeps markup characters in a name from being read as tags.
    return fmt::format("<font color='{}'>{}</font>", colourOf(PropsDefine::PropNameColor, item.getDefaultcolor()),
                       zel::escapeMarkup(item.getName()));
}

}  // namespace MarketCells
