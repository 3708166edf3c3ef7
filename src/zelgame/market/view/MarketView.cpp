/*
 * The main market window: it turns clicks on categories, filters, sort titles and the search box
 * into queries on the model, and draws the goods the model holds. Queries return no data here;
 * MarketUpdateGoodsList arrives later and showGoods resets the grid, whose ItemAdd event lets
 * onGoodAdd fill the rows. Scrolling reports the visible range to the model so it can ask for
 * more. Titles and their arrows count from 1, goods from 0.
 */
#include "zelgame/market/view/MarketView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "platform/ui/edit/EditBox.h"
#include "texts/common.h"
#include "texts/market.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketCells.h"
#include "zelgame/market/view/MarketRecordView.h"
#include "zelgame/market/view/MarketSaleView.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace MarketDefine;

// An opening argument that leaves every category unmarked, instead of marking the one for all
// goods.
constexpr const char* NO_SELECT_TAB = "noSelectTab";
constexpr float UP = 180;
constexpr float DOWN = 0;
constexpr std::array<int, OrderTitleNum> TITLE_TEXTS{text::MarketOrderCount, text::MarketOrderPrice,
                                                     text::MarketOrderTotal};

MarketModel& marketModel() {
    return MarketController::getModel();
}

void tell(const std::string& message) {
    TipController::get().showMsgOnNode(message);
}

// Only the three equipment categories have filters; the others switch both selectors off.
bool hasFilters(int categoryId) {
    return categoryId == RoleEquip || categoryId == GridEquip || categoryId == RebornEquip;
}

}  // namespace

// The two helpers reach each other through this view, so none of these callbacks may run before
// both members are constructed.
MarketView::MarketView(const ViewContext& context)
    : UnFullScreenViewMaster(context),
      _categories(_ui, {.onAllGoods = [] { marketModel().switchSubTab(All); },
                        .onFiltersOff = [this] { _filters.switchOff(); },
                        .onSubTab = [this](int categoryId, int position) { onSubTab(categoryId, position); }}),
      _filters(_ui, [this] { return _categories.selectedTabId(); }) {}

void MarketView::onCreate() {
    setTitle(lang(text::MarketTitle));
    _filters.build();
    _categories.build();
    for (int title = 1; title <= OrderTitleNum; ++title) {
        nth(_ui.wtTitle, title).labTitle->setText(lang(nth(TITLE_TEXTS, title)));
    }
    resetSortTitles();
    _ui.ebInput->setPlaceholder(lang(text::MarketSearchHint));
    _ui.wtNoSale.labDesc->setText(lang(text::MarketNoGoods));
}

void MarketView::bindAllEvents() {
    bindEvent(_ui.wtOnSale.pgvGoods, zel::ItemAdd, &MarketView::onGoodAdd);
    bindEvent(_ui.wtOnSale.pgvGoods, zel::Scrolling, [this](const zel::WidgetEvent&) {
        marketModel().tryToReqDataWhenScrolling(_ui.wtOnSale.pgvGoods->getBeginIndex(),
                                                _ui.wtOnSale.pgvGoods->getEndIndex());
    });
    for (int title = 1; title <= OrderTitleNum; ++title) {
        bindEvent(nth(_ui.wtTitle, title), [this, title] { onSortTitleClicked(title); });
    }
    bindEvent(_ui.btnSearch, &MarketView::onSearchClicked);
    bindEvent(_ui.btnSale, [] { game().ui().open<MarketSaleView>(); });
    bindEvent(_ui.btnRecord, [] { game().ui().open<MarketRecordView>(); });
    bindEvent(_ui.btnTips, [](const zel::TouchEvent& event) {
        TipController::get().showHelp(lang(text::MarketHelp), event.sender->getDerivedPosition());
    });
}

void MarketView::addAllGlobalEventHandler() {
    // An update that does not say whether it is the first page counts as a later one, so the list
    // does not jump to the top under a scrolling player.
    addGlobalEventHandler<Event::MarketUpdateGoodsList>(
        [this](const Event::MarketUpdateGoodsList& event) { showGoods(event.isFirstPage.value_or(false)); });
    // A listing taken down, renewed or added changes what is on sale, so the current search is
    // asked again.
    addGlobalEventHandler<Event::MarketDownGood, Event::MarketOnSaleAgain, Event::MarketOnSale>(
        [] { marketModel().reqCurSearchType(); });
    addGlobalEventHandler<Event::MarketEnterIconRed>(&MarketView::refreshSaleRedDot);
}

void MarketView::active(const std::string& argument) {
    // The marks and titles are reset first, then the goods already in the model are shown from the
    // top.
    resetView(argument);
    showGoods(true);
    refreshSaleRedDot();
}

void MarketView::refreshSaleRedDot() {
    WidgetMarks::setRedDocVisible(_ui.btnSale, marketModel().isHaveGoodOverdue());
}

void MarketView::resetView(const std::string& argument) {
    if (argument == NO_SELECT_TAB) {
        _categories.unmarkAll();
        _filters.switchOff();
    } else if (_categories.selectedTabId() != All) {
        _categories.markAllGoods();
        _filters.switchOff();
    }
    resetSortTitles();
    _ui.ebInput->setText("");
}

// ---- Sort titles

void MarketView::resetSortTitles() {
    // The last title, the total, starts as the marked one, and the arrows start upward.
    _markedTitle = OrderTitleNum;
    _isArrowUp.fill(true);
    for (int title = 1; title <= OrderTitleNum; ++title) {
        const auto& widget = nth(_ui.wtTitle, title);
        widget.btnOrder->setRotation(UP);
        widget.imgSelect->setVisible(title == _markedTitle);
    }
}

void MarketView::onSortTitleClicked(int title) {
    // A reference into _isArrowUp, so the assignments below change the stored arrow that the loop
    // then draws.
    bool& isUp = nth(_isArrowUp, title);
    int order = 0;
    if (title == _markedTitle) {
        // Each title owns two order numbers: an odd one with the arrow up and the even one after
        // it with the arrow down. Title 2 gives 3 when it is newly marked, 4 on the next click and
        // 3 again after that. After a reset title 3 is already marked with its arrow up, so its
        // first click gives 6.
        order = isUp ? (title - 1) * 2 + 2 : (title - 1) * 2 + 1;
        isUp = !isUp;
    } else {
        _markedTitle = title;
        isUp = true;
        order = (title - 1) * 2 + 1;
    }
    for (int other = 1; other <= OrderTitleNum; ++other) {
        const auto& widget = nth(_ui.wtTitle, other);
        // A title that loses the mark goes back to its upward arrow, which matches the odd order
        // it will start with next time.
        if (other != title) nth(_isArrowUp, other) = true;
        widget.imgSelect->setVisible(other == _markedTitle);
        widget.btnOrder->setRotation(nth(_isArrowUp, other) ? UP : DOWN);
    }
    marketModel().switchOrderType(order);
}

// ---- Categories

// A sub tab of the query's own search type asks nothing again: its filters show the values still in force.
void MarketView::onSubTab(int categoryId, int position) {
    // The query is compared and its filter values are read before switchSubTab, which may replace
    // them. Opening another sub tab therefore starts both filters at 0.
    const int searchType = marketModel().getSubTabSearchType(categoryId, position);
    const MarketQuery& query = marketModel().getCurTypeInfo();
    const bool isInForce = searchType == query.searchType;
    if (hasFilters(categoryId)) {
        _filters.switchOn(categoryId, isInForce ? query.color : 0, isInForce ? query.level : 0);
    } else {
        _filters.switchOff();
    }
    marketModel().switchSubTab(searchType);
}

// ---- Goods

void MarketView::showGoods(bool toTop) {
    const auto& goods = marketModel().getCurTypeGoodDatas();
    _ui.wtNoSale->setVisible(goods.empty());
    _ui.wtOnSale->setVisible(!goods.empty());
    // With no goods the grid is left as it was, hidden behind the empty panel.
    if (goods.empty()) return;
    _ui.wtOnSale.pgvGoods->reset(static_cast<int>(goods.size()));
    if (toTop) _ui.wtOnSale.pgvGoods->jumpToTop();
}

void MarketView::onGoodAdd(const zel::ItemEvent& event) {
    const auto& goods = marketModel().getCurTypeGoodDatas();
    // The list is read from the model again for each row, so an index beyond its present end is
    // passed over.
    if (event.index >= static_cast<int>(goods.size())) return;
    // Copied on purpose: the buy button's handler keeps this record, and a reference could dangle
    // once the model replaces its goods.
    const MarketGoodRecord good = goods.at(static_cast<std::size_t>(event.index));
    const layout::Market::WtOnSale::WtGoodItem row{event.item};
    const Item item = MarketCells::itemOf(good);
    MarketCells::showItem(row.wtTool, item);
    MarketCells::showLine(row, *item, good.item_num, good.total_money, event.index);
    bindEvent(row.btnBuy, [this, good] { onBuyClicked(good); });
}

void MarketView::onBuyClicked(const MarketGoodRecord& good) {
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::Market, [this, good] {
        // Own listings are refused before the gold is looked at. Gold equal to the total is
        // enough, as only a smaller amount is turned down.
        if (good.seller_id == MainPlayData::get().playerId) return tell(lang(text::MarketOwnListing));
        // A question whose yes could only be refused is not asked.
        if (MainPlayData::get().gold < good.total_money) return tell(lang(text::MarketGoldShort));
        const Item item = MarketCells::itemOf(good);
        const std::string question =
            lang(text::BuyItemAsk, good.total_money, MarketCells::nameMarkup(*item), good.item_num);
        // Nothing is bought until the player confirms; the request then carries just the listing's
        // index.
        TipController::get().showConfirm(
            lang(text::PromptTitle), question,
            {whileOpen(), [index = good.index] { MarketController::get().csSaleBuy(index); }});
    });
}

// ---- Search

void MarketView::onSearchClicked() {
    std::string input = _ui.ebInput->getText();
    if (input.empty()) return tell(lang(text::MarketSearchHint));
    // Spaces are removed before the length is measured, so they do not use up the limit, and the
    // search runs on the shortened text.
    std::erase(input, ' ');
    if (utility::GetStringWordNum(input).characters > SearchInputWordNumLimit)
        return tell(lang(text::MarketSearchTooLong));
    const auto found = marketModel().getSearchedItemIds(input);
    if (found.empty()) return tell(lang(text::MarketNoSuchItem));
    // The marks are cleared only after a match, so a refused or fruitless search leaves the
    // category and filters as they were.
    _categories.unmarkAll();
    _filters.switchOff();
    // The search type is set before the request, so the model already stands on the search results
    // when the goods arrive.
    marketModel().setCurTypeInfo(SearchResultType, std::nullopt);
    marketModel().reqSearchGoods(found);
}
