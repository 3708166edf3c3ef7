/*
 * Fills the shop window from ShopModel and keeps tabs, goods grid, detail panel and scroll arrows
 * in step. active() loads the tabs and selects one; selectTab() then refills the grid, whose
 * item-add event paints the rows through onGoodsAdd(), and choosing a row updates the detail. The
 * shared state is _tabPosition, counted from 1, and _goodsIndex, counted from 0, and both must be
 * set before the grid or the detail is drawn from them. Global events redraw parts of the window
 * while it is open.
 */
#include "zelgame/shop/view/ShopView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/topCurrency/TopCurrencyController.h"

namespace {

using namespace ShopDefine;

constexpr int RANK_TAB_EFFECT = 70181;
constexpr engine::Vec2 RANK_TAB_EFFECT_OFFSET{0, 15};
// Turns a tab position into a scroll offset: position 5 lies at (5 - 1) * 82 = 328.
constexpr float TAB_STEP = 82;
// Turns a scroll offset back into a number of tabs scrolled past: 328 / 80 is cut down to 4.
constexpr float VISIBLE_TAB_STEP = 80;
constexpr int VISIBLE_TABS_MORE = 7;
constexpr double JUMP_DELAY = 0.05;
/// The first two tabs buy; the others exchange.
constexpr int BUYING_TABS = 2;

ShopModel& model() {
    return ShopController::getModel();
}

}  // namespace

void ShopView::bindAllEvents() {
    bindEvent(_ui.gdGoods, zel::ItemAdd, &ShopView::onGoodsAdd);
    bindEvent(_ui.lvTabs, zel::Scrolling, &ShopView::refreshArrows);
    bindEvent(_ui.btnArrowUp, &ShopView::onArrowClicked);
    bindEvent(_ui.btnArrowDown, &ShopView::onArrowClicked);
}

void ShopView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ShopLimitNumChange>(&ShopView::onLimitChanged);
    // The detail is shown again first, so that the sold-out check reads the goods the panel holds
    // now. The row may be missing, hence the test before its look is changed.
    addGlobalEventHandler<Event::UpdateGoodsLimit>([this] {
        showDetail();
        if (const auto row = _ui.gdGoods->getVisitItem(_goodsIndex);
            row && _detail.goods() && _detail.goods()->isSoldOut())
            ShopRows::setLook(layout::ShopGoodsRow{row}, ShopRows::RowLook::SoldOut);
    });
    addGlobalEventHandler<Event::UpdateShopView>(&ShopView::fillGrid);
    addGlobalEventHandler<Event::ShopTabRedChange>(&ShopView::refreshTabRedDots);
}

void ShopView::active(std::optional<int> tab, std::optional<int> itemTid) {
    setTitle(lang(text::ShopTitle));
    _goodsIndex = 0;
    _tabs = model().getTabList();
    _tabPosition = 1;
    // A type that is not in the list leaves the first tab chosen. A type found at index 2 gives
    // position 3.
    if (tab) {
        const auto found = std::ranges::find(_tabs, *tab, &TabEntry::type);
        if (found != _tabs.end()) _tabPosition = static_cast<int>(found - _tabs.begin()) + 1;
    }
    buildTabs();
    selectTab(_tabPosition);
    // This must follow selectTab(), which puts _goodsIndex back to 0 and may reorder the goods
    // through sellOutInBack(). An item that the tab does not hold leaves the first goods selected.
    if (itemTid) {
        const int viewTab = getSelectedTab();
        for (int position = 1; position <= model().getGoodsCountByType(viewTab); ++position) {
            const ShopGoods goods = model().getGoodInfoByTypeAndIndex(viewTab, position);
            if (goods && goods->getId() == *itemTid) {
                selectGoods(position - 1);
                break;
            }
        }
    }
    // The callback reads _goodsIndex and _tabPosition when it fires, so a selection made during
    // the delay is the one scrolled to. The arrows come last because they depend on the new tab
    // offset.
    game().timer().delayCallback(JUMP_DELAY, {whileOpen(), [this] {
                                                  _ui.gdGoods->jumpToChildByIndex(_goodsIndex);
                                                  _ui.lvTabs->jumpToOffset((_tabPosition - 1) * TAB_STEP);
                                                  refreshArrows();
                                              }});
    // active() can run again without deactive() in between; without this a second timer would go
    // on ticking beside the new one.
    killTimer(_timer);
    _timer = setTimer(1, [this] { _detail.refreshInfoLines(); });
    _arrows.restart();
}

// Undoes what active() started: the one-second timer, the detail panel and the effect on the rank
// tab. It needs _tabs as buildTabs() used it, since the list items are found by position.
void ShopView::deactive() {
    killTimer(_timer);
    _timer = 0;
    _detail.stop();
    for (int position = 1; const TabEntry& tab : _tabs) {
        if (tab.type == ViewTab::ActivityRank)
            if (const auto item = _ui.lvTabs->getItem(position - 1)) UIUtil::removeEffect(item, RANK_TAB_EFFECT);
        ++position;
    }
}

// Without tabs it answers Gold, so callers can query the model even when the list is empty.
int ShopView::getSelectedTab() const {
    return _tabs.empty() ? ViewTab::Gold : nth(_tabs, _tabPosition).type;
}

void ShopView::buildTabs() {
    _ui.lvTabs->setItemCount(countOf(_tabs));
    for (int position = 1; const TabEntry& tab : _tabs) {
        const auto item = _ui.lvTabs->getItem(position - 1).as<zel::Checkbox>();
        item->setName(fmt::format("tab{}", position));
        item->setText(tab.data.name());
        // A tab button is kept when the window opens again while shown, and the rank tab may since have gone.
        if (tab.type == ViewTab::ActivityRank)
            UIUtil::addEffect(item, RANK_TAB_EFFECT, {.offset = RANK_TAB_EFFECT_OFFSET});
        else
            UIUtil::removeEffect(item, RANK_TAB_EFFECT);
        // The position is captured by value, since the loop variable moves on. Tapping the open
        // tab sets its checkbox again, so that the tap cannot leave it unchecked, and keeps the
        // goods selection.
        bindEvent(item, [this, position] {
            if (position == _tabPosition) {
                _ui.lvTabs->getItem(position - 1).as<zel::Checkbox>()->setSelected(true);
                return;
            }
            game().audio().playEffect("ui_yqdj");
            selectTab(position);
        });
        ++position;
    }
    refreshTabRedDots();
}

// Both indexes are set before fillGrid(), because the rows and the detail read them: the first
// goods is then painted as selected and shown in the panel.
void ShopView::selectTab(int position) {
    _tabPosition = position;
    for (int at = 1; at <= countOf(_tabs); ++at)
        _ui.lvTabs->getItem(at - 1).as<zel::Checkbox>()->setSelected(at == position);
    _goodsIndex = 0;
    fillGrid();
    _ui.gdGoods->jumpToTop();
    model().removeTabRedFlag(getSelectedTab());
    // A tab without a TabView leaves the extra currency as it was.
    if (const TabView* tab = findTabView(getSelectedTab())) TopCurrencyController::get().setExtraType(tab->topIconType);
}

void ShopView::fillGrid() {
    const int viewTab = getSelectedTab();
    // Called before the grid is reset, so that the rows and the detail look up goods by index
    // afterwards.
    model().sellOutInBack(viewTab);
    _ui.gdGoods->reset(model().getGoodsCountByType(viewTab));
    showDetail();
}

// Unlike fillGrid(), this does not call sellOutInBack() and keeps _goodsIndex.
void ShopView::refreshGoods(bool withDetail) {
    _ui.gdGoods->reset();
    if (withDetail) showDetail();
}

void ShopView::onGoodsAdd(const zel::ItemEvent& event) {
    // The grid counts from 0 and the model from 1, so grid index 0 asks for goods 1.
    const ShopGoods goods = model().getGoodInfoByTypeAndIndex(getSelectedTab(), event.index + 1);
    if (!goods) return;
    const layout::ShopGoodsRow row{event.item};
    const bool isSelected = event.index == _goodsIndex;
    ShopRows::paint(row, *goods, isSelected);
    bindEvent(event.item, [this, index = event.index] { selectGoods(index); });
    // The pay type is copied into the handler, which therefore does not depend on the goods later
    // on.
    bindEvent(row.priceIcon, [payType = goods->getPayType()] { payIconLink(payType); });
}

void ShopView::selectGoods(int index) {
    const int viewTab = getSelectedTab();
    // The row selected before gets its resting look back while _goodsIndex still names it. Either
    // row can be absent from the grid; the index and the detail change all the same.
    if (const auto earlier = _ui.gdGoods->getVisitItem(_goodsIndex)) {
        if (const ShopGoods goods = model().getGoodInfoByTypeAndIndex(viewTab, _goodsIndex + 1)) {
            const layout::ShopGoodsRow row{earlier};
            ShopRows::setLook(row, ShopRows::restingLook(*goods));
            row.priceIcon->setTouchEnabled(false);
        }
    }
    _goodsIndex = index;
    if (const auto chosen = _ui.gdGoods->getVisitItem(index)) {
        const layout::ShopGoodsRow row{chosen};
        ShopRows::setLook(row, ShopRows::RowLook::Selected);
        row.priceIcon->setTouchEnabled(true);
    }
    showDetail();
}

void ShopView::showDetail() {
    const ShopGoods goods = model().getGoodInfoByTypeAndIndex(getSelectedTab(), _goodsIndex + 1);
    // The wording goes by position and not by type: positions 1 and 2 say buy, position 3 and up
    // say exchange. The order of getTabList() therefore matters.
    _detail.show(goods, lang(_tabPosition <= BUYING_TABS ? text::WordBuy : text::WordExchange));
}

void ShopView::onLimitChanged() {
    _ui.gdGoods->reset();
}

void ShopView::refreshTabRedDots() {
    for (int position = 1; const TabEntry& tab : _tabs) {
        if (const auto item = _ui.lvTabs->getItem(position - 1))
            item->getChild("redPot")->setVisible(model().hasRedPtByType(tab.type));
        ++position;
    }
    // The arrows are worked out from the same red flags, so they are refreshed with the dots.
    refreshArrows();
}

// A red dot out of view above or below brings up an arrow that scrolls to it.
void ShopView::refreshArrows() {
    const int count = countOf(_tabs);
    // At offset 160 first is 2 and last is 9. With twelve tabs the search above covers positions 1
    // to 3 and the search below covers 10 to 12.
    const int first = static_cast<int>(_ui.lvTabs->getScrollOffset() / VISIBLE_TAB_STEP);
    const int last = first + VISIBLE_TABS_MORE;
    // Gives the lowest red position in the range, both ends included, after cutting the range to
    // the tabs that exist.
    const auto redAmong = [&](int from, int to) -> std::optional<int> {
        for (int position = std::max(from, 1); position <= std::min(to, count); ++position) {
            if (model().hasRedPtByType(nth(_tabs, position).type)) return position;
        }
        return std::nullopt;
    };
    // Cleared at the start, so that a target from an earlier scroll position is not kept;
    // onArrowClicked() does nothing while it is empty.
    _arrowTab.reset();
    const auto above = first > 0 && first < count ? redAmong(1, first + 1) : std::nullopt;
    if (above) _arrowTab = above;
    const auto below = last + 1 < count ? redAmong(last + 1, count) : std::nullopt;
    if (below) _arrowTab = below;
    _arrows.show(above.has_value(), below.has_value());
}

void ShopView::onArrowClicked() {
    if (!_arrowTab) return;
    constexpr double TO_TOP_SECONDS = 0.1;
    constexpr double TO_TAB_SECONDS = 0.2;
    // The formula below would also give offset 0 for position 1; this branch differs in the
    // shorter time.
    if (*_arrowTab == 1) return _ui.lvTabs->scrollToOffset(0, TO_TOP_SECONDS);
    _ui.lvTabs->scrollToOffset((*_arrowTab - 1) * TAB_STEP, TO_TAB_SECONDS);
}
