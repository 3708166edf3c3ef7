/*
 * Shows one tab of finished deals at a time from a copy of the model's records. selectTab moves
 * the mark and calls drawList, which fills _pgvDatas and resets the grid; the grid then raises
 * ItemAdd, and onRowAdd fills the row from that copy. A records update draws the selected tab
 * again. Tab positions count from 1, grid and list indexes from 0.
 */
#include "zelgame/market/view/MarketRecordView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/StateContainer.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketCells.h"

namespace {

using namespace MarketDefine;

constexpr int TAB_MARKED = 0;
constexpr int TAB_NORMAL = 1;
constexpr int SALES_TAB = 1;

MarketModel& recordModel() {
    return MarketController::getModel();
}

}  // namespace

void MarketRecordView::onCreate() {
    // Raises the flag before the first active(). The sales tab is already the selected one then,
    // so selectTab would otherwise return without drawing.
    recordModel().setNeedRefreshDealAll();
    const auto& tabs = _ui.lv;
    tabs->clearItems();
    for (int position = 1; position <= static_cast<int>(DealTabList.size()); ++position) {
        const auto tab = tabs->addItem<layout::MarketRecord::WtTabItem>();
        const std::string name = lang(nth(DealTabList, position).nameText);
        tab.scState.imgSelect.labName->setText(name);
        tab.scState.imgNormal.labName->setText(name);
        tab->subscribeEvent(zel::Clicked, {this, [this, position] { selectTab(position, false); }});
        markTab(position, position == _selectedIndex);
    }
}

void MarketRecordView::bindAllEvents() {
    bindEvent(_ui.wtOn.pgv, zel::ItemAdd, &MarketRecordView::onRowAdd);
}

void MarketRecordView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MarketDealRecordsUpdate>(&MarketRecordView::drawList);
}

void MarketRecordView::active() {
    selectTab(SALES_TAB, true);
}

void MarketRecordView::markTab(int position, bool marked) {
    // The list counts from 0, hence position - 1; a position with no tab is passed over.
    if (const auto item = _ui.lv->getItem(position - 1))
        layout::MarketRecord::WtTabItem{item}.scState->setState(marked ? TAB_MARKED : TAB_NORMAL);
}

void MarketRecordView::selectTab(int position, bool isOpening) {
    // Choosing the tab already shown does nothing, except on opening, when the sales tab is drawn
    // again if the model has marked its records as changed.
    if (position == _selectedIndex) {
        if (isOpening && position == SALES_TAB && recordModel().isNeedRefreshDealAll()) drawList();
        return;
    }
    markTab(_selectedIndex, false);
    markTab(position, true);
    _selectedIndex = position;
    drawList();
}

void MarketRecordView::drawList() {
    // The records are copied, so rows added later by scrolling match the count given to reset even
    // if the model's list has changed since.
    _pgvDatas = recordModel().getDealRecordByType(nth(DealTabList, _selectedIndex).type);
    _ui.wtNo->setVisible(_pgvDatas.empty());
    _ui.wtOn->setVisible(!_pgvDatas.empty());
    // An empty tab leaves before the flag is cleared at the end, so an empty sales list does not
    // count as drawn.
    if (_pgvDatas.empty()) return;
    _ui.wtOn.pgv->reset(static_cast<int>(_pgvDatas.size()));
    _ui.wtOn.pgv->jumpToTop();
    if (_selectedIndex == SALES_TAB) recordModel().setDealRecordsAlreadyRefresh();
}

void MarketRecordView::onRowAdd(const zel::ItemEvent& event) {
    if (event.index >= static_cast<int>(_pgvDatas.size())) return;
    const MarketDealRecord& deal = _pgvDatas[static_cast<std::size_t>(event.index)];
    const layout::MarketRecord::WtOn::WtItem row{event.item};
    const Item item = MarketCells::itemOf(deal);
    MarketCells::showPlainItem(row.wtTool, item);
    MarketCells::showLine(row, *item, deal.item_num, deal.total_money, event.index);
    row.labTime->setText(Time::timestampToDate(deal.time));
}
