/*
 * Shows one item with a stepper for the count, and sends the use request on confirmation.
 * onRefreshUI must follow the opening, since initUI leaves no item selected.
 */
#include "zelgame/bag/view/BagUseView.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/bag.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/props/view/PropItem.h"

void BagUseView::initUI() {
    TipDialogView::initUI();
    setTitle(lang(text::UseCountTitle));
    _selectedData = nullptr;
}

void BagUseView::onRefreshUI(const Item& item) {
    _selectedData = item;
    _ui.name->setText(item->getName());
    UIUtil::setNameColorByStep(_ui.name, item->getDefaultcolor(), NameColors::ExceptBag);
    PropItem::createItem(_ui.goodsicon, item);
    _stepper.reset(item->cnt);
}

void BagUseView::onSureClicked() {
    // Item, count and button position are read before close(), so that closing can't change what
    // is sent.
    const Item item = _selectedData;
    const std::int64_t count = _stepper.getCount();
    const engine::Vec2 start = _ui.btn_sure->getDerivedPosition();
    close();
    if (!item) return;
    BagController& bag = BagController::get();
    // Serves the flying coins alone; the request below sends the full 64-bit count.
    const int coins = toInt(static_cast<double>(count));
    if (item->getCoinKind() == CoinKind::Gold) bag.goldFlyToTop(start, coins);
    if (item->getCoinKind() == CoinKind::BindGold) bag.bindGoldFlyToTop(start, coins);
    bag.reqBagUseById(item->itemId, count);
}
