/*
 * Shows the old item beside the material it turns into, and sends the exchange as an ordinary bag
 * use of one unit. active fills the view and keeps the item for the button.
 */
#include "zelgame/mountFlyUp/view/FlyUpItemExchangeView.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "texts/mount.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/mountFlyUp/model/constData/MountFlyUpDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

std::string centred(const std::string& text) {
    return fmt::format("<text align='center'>{}</text>", text);
}

}  // namespace

void FlyUpItemExchangeView::bindAllEvents() {
    bindEvent(_ui.btn_close, &FlyUpItemExchangeView::close);
    bindEvent(_ui.btn_Exchange, [this] {
        if (_item) BagController::get().reqBagUseById(_item->getId(), 1);
        close();
    });
}

void FlyUpItemExchangeView::active(Item item) {
    using namespace MountFlyUpDefine;
    _item = std::move(item);
    // Without an item there is nothing to draw, and the lines below would dereference null.
    if (!_item) return close();
    // Expiry counts only for an item with a time limit; it selects the text and turns off the
    // icon's tip.
    const bool isExpired = _item->getIsLimitTime() && _item->getIsExpired();
    PropItem::createItem(_ui.itemIocn1, _item, {.notTips = isExpired, .notShowCnt = true});
    // Effect parameter 2 is the material count, 0 when missing.
    const int count = _item->getEffectParam(2).value_or(0);
    PropItem::createItem(
        _ui.itemIocn2, PropsController::createPropsVo({.itemTid = ITEM_EXCHANGE_ITEM(_item->getTid()), .cnt = count}));
    _ui.rlab1->setText(
        centred(isExpired ? lang(text::JumpItemExpired) : lang(text::JumpItemOutgrown, NAME(_item->getTid()))));
    _ui.rlab2->setText(centred(lang(text::JumpItemExchange, count)));
}
