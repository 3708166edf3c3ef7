/*
 * Shows the goods of one activity in a grid with a detail panel. active() picks the activity and
 * selects the first goods; after that a click or a changed limit count leads to selectGoods, which
 * redraws the rows and the panel. The list is read from the model at each use, and no copy is kept
 * here.
 */
#include "zelgame/shop/view/ActivityShopView.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/ShopModel.h"

void ActivityShopView::bindAllEvents() {
    bindEvent(_ui.btn_close, &ActivityShopView::close);
    bindEvent(_ui.gdGoods, zel::ItemAdd, &ActivityShopView::onGoodsAdd);
}

void ActivityShopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ShopLimitNumChange>([this] {
        _ui.gdGoods->reset();
        selectGoods(_goodsIndex);
    });
}

const ShopGoodsList& ActivityShopView::goods() const {
    return ShopController::getModel().getActivityShopData(_activityType);
}

void ActivityShopView::active(int activityType) {
    _activityType = activityType;
    _goodsIndex = 0;
    _ui.gdGoods->reset(countOf(goods()));
    _ui.gdGoods->jumpToTop();
    selectGoods(0);
}

void ActivityShopView::onGoodsAdd(const zel::ItemEvent& event) {
    if (event.index >= countOf(goods())) return;
    const layout::ShopGoodsRow row{event.item};
    ShopRows::paint(row, *goods().at(event.index), event.index == _goodsIndex,
                    {.withLimitCaption = false, .withPriceIcon = false});
    bindEvent(event.item, [this, index = event.index] { selectGoods(index); });
}

void ActivityShopView::selectGoods(int index) {
    _goodsIndex = index;
    // The highlight comes from comparing a row's index with _goodsIndex, so that has to be set
    // before the rows are painted again.
    _ui.gdGoods->reset();
    const auto& list = goods();
    // An empty list or an index past its end gives the panel null.
    _detail.show(index < countOf(list) ? list.at(index) : nullptr, lang(text::WordBuy));
}
