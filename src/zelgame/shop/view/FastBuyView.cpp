/*
 * Drives a popup that buys a count of one item in one step. active() looks up the goods and fills
 * the window; later count changes and bag updates redraw the prices and totals, which turn red
 * when the count exceeds what mostAffordable allows. _goods is null for an item that is not sold,
 * so the redrawing handlers check it or _redrawOnType before they draw. The buy button passes on
 * the item and the count, not the pay type.
 */
#include "zelgame/shop/view/FastBuyView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/shop.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

using namespace ShopDefine;

constexpr std::int64_t MAX_COUNT = 999;
constexpr float BASE_HEIGHT = 380;
constexpr float BOTTOM_TOP = 410;
constexpr float WIDTH = 310;
constexpr int SINGLE = 0;
constexpr int MULTI = 1;
constexpr engine::Color ENOUGH_COLOR = engine::Color::white();
constexpr engine::Color SHORT_COLOR = engine::Color::hex(0xfc1b1b);

// A limited goods sells no more than its limit leaves.
std::int64_t affordable(int itemTid, int payType) {
    const ShopGoods goods = ShopController::getModel().getQuickBuyGoods(itemTid, payType);
    if (!goods) return 0;
    // The lower bound of 0 covers a bought count above the limit, whose remainder is negative.
    const std::int64_t left =
        goods->isLimitBuy() ? std::max<std::int64_t>(0, goods->getLimitRemainderNum()) : MAX_COUNT;
    // Leaves before the division, which a price of 0 would break.
    if (goods->getNowPrice() <= 0) return left;
    // With 3 left of the limit, a balance of 250 and a price of 100, min(3, 2) gives 2.
    return std::min(left, floorDiv(ShopController::get().getGoldByType(payType), goods->getNowPrice()));
}

}  // namespace

std::int64_t FastBuyView::mostAffordable(int itemTid, int payType, bool multi) {
    // A pay type other than BindGold is counted in gold here.
    if (!multi) return affordable(itemTid, payType == PayType::BindGold ? PayType::BindGold : PayType::Gold);
    // Each currency is counted with its own goods and price, then summed under the cap: 600 and
    // 700 give 999, not 1300.
    return std::min(MAX_COUNT, affordable(itemTid, PayType::Gold) + affordable(itemTid, PayType::BindGold));
}

std::string FastBuyView::atMostMessage() {
    return lang(text::ShopCountAtLimit);
}

void FastBuyView::bindAllEvents() {
    bindEvent(_ui.bg.btn_close, &FastBuyView::close);
    bindEvent(_ui.bg.bottom.btnBuy, [this] {
        ShopController::get().fastBuyShopItemOnce(_itemTid, _stepper.getCount());
        close();
    });
}

void FastBuyView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::BagUpdate>([this] {
        if (_goods) showPrice();
    });
}

void FastBuyView::active(int itemTid, int payType, bool multi) {
    _itemTid = itemTid;
    _payType = payType;
    _multi = multi;
    _goods = ShopController::getModel().getQuickBuyGoods(itemTid, payType);
    // Stays off while the window is filled, and afterwards too when the item is not sold: a count
    // change must not reach showPrice then, since that dereferences _goods.
    _redrawOnType = false;
    _stepper.reset(MAX_COUNT);
    _ui.bg.gradeBg.itemIcon->removeAllChildren();
    _ui.bg.price->setVisible(static_cast<bool>(_goods));
    _ui.bg.labDesc->setVisible(static_cast<bool>(_goods));
    if (!_goods) {
        _ui.bg.labName->setText(lang(text::ShopNotSold) + std::to_string(itemTid));
        _ui.bg.labKind->setText("");
        _ui.bg.labLevel->setText("");
        return;
    }
    PropItem::createItem(_ui.bg.gradeBg.itemIcon, PropsController::createPropsVo({.itemTid = itemTid}),
                         {.notTips = true});
    // There are six styles, so the colour is clamped to 0 through 5; at() would throw beyond that.
    _ui.bg.gradeBg->setStyle(fmt::format("cell-{}", std::array{"white", "green", "blue", "purple", "orange", "red"}.at(
                                                        std::clamp(_goods->getColor(), 0, 5))));
    _ui.bg.labDesc->setText(_goods->getDes());
    // Measured after the text is set, since the window grows by it. A height of 40 gives a window
    // of 420 and a bottom offset of 410 - 40 - 380 = -10.
    const float descHeight = _ui.bg.labDesc->getTextSize().height;
    _ui.bg->setSize({WIDTH, BASE_HEIGHT + descHeight});
    _ui.bg.bottom->setOffset({0, BOTTOM_TOP - descHeight - BASE_HEIGHT});
    showPrice();
    _redrawOnType = true;
}

void FastBuyView::setPositionX(float x) {
    _ui.bg->setOffset({x - WIDTH / 2, 0});
}

void FastBuyView::showPrice() {
    _ui.bg.price.totals->setState(_multi ? MULTI : SINGLE);
    _ui.bg.labName->setText(_goods->getName());
    UIUtil::setNameColorByStep(_ui.bg.labName, std::clamp(_goods->getColor(), 0, 6));
    _ui.bg.labKind->setText(_goods->getTypeName());
    _ui.bg.labLevel->setText(fmt::format("{}级", _goods->getUseLv()));
    const std::int64_t now = _goods->getNowPrice();
    // When the two prices differ, the first line shows the full price struck through and the
    // second line the current one; otherwise the second line is hidden.
    const bool discounted = now != _goods->getPrePrice();
    _ui.bg.price.labFirstCaption->setText(lang(discounted ? text::ShopOriginalPrice : text::ShopUnitPrice));
    _ui.bg.price.labFirstPrice->setText(discounted ? _goods->getPrePrice() : now);
    _ui.bg.price.strike->setVisible(discounted);
    _ui.bg.price.secondLine->setVisible(discounted);
    _ui.bg.price.secondLine.labSecondPrice->setText(now);
    const std::int64_t count = _stepper.getCount();
    showTotals(now * count, count > mostAffordable(_itemTid, _payType, _multi));
}

void FastBuyView::onCountStepped() {
    if (_redrawOnType) showPrice();
}

// Typing shows the totals at the gold price, whichever goods the popup shows.
void FastBuyView::onCountTyped() {
    if (!_redrawOnType) return;
    const ShopGoods gold = ShopController::getModel().getQuickBuyGoods(_itemTid, PayType::Gold);
    if (!gold) return;
    const std::int64_t count = _stepper.getCount();
    showTotals(gold->getNowPrice() * count, count > mostAffordable(_itemTid, _payType, _multi));
}

void FastBuyView::showTotals(std::int64_t total, bool tooMany) {
    // Both labels get the same total and colour, so the text is right in either state that
    // showPrice sets.
    for (const auto& label : {_ui.bg.price.totals.labTotal, _ui.bg.price.totals.labTotalMulti}) {
        label->setText(total);
        label->setTextColor(tooMany ? SHORT_COLOR : ENOUGH_COLOR);
    }
}
