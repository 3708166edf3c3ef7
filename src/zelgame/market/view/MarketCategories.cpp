/*
 * Draws the category rows and lends one sub-tab panel to whichever category is open, inserting it
 * as a list item right below that row. build must run first, since it makes the rows and clones
 * the panel. A click on a row changes the marks, the panel and the selection; for all goods it
 * also calls the handlers at once, while another category waits for a click on a sub tab. Rows and
 * sub tabs are found again by name, so those names act as keys.
 */
#include "zelgame/market/view/MarketCategories.h"

#include "platform/base/Numbers.h"
#include "platform/ui/StateContainer.h"
#include "schema/item_trade.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"

namespace {

using namespace MarketDefine;

constexpr int MARKED = 0;
constexpr int NORMAL = 1;
constexpr float EXPANDED = 180;
constexpr float COLLAPSED = 0;
constexpr int NO_TAB = -1;

std::string subTabName(int position) {
    return "sub" + std::to_string(position);
}

std::string rowName(int categoryId) {
    return "tab" + std::to_string(categoryId);
}

MarketModel& categoryModel() {
    return MarketController::getModel();
}

/// The panel's height for so many sub tabs of that height.
float panelHeight(int count, float subTabHeight) {
    // The intervals lie between sub tabs, so three sub tabs have two.
    return static_cast<float>(SubTabsTopGap + SubTabsBotGap + SubTabInterval * (count - 1)) +
           static_cast<float>(count) * subTabHeight;
}

}  // namespace

MarketCategories::MarketCategories(const layout::Market& ui, Handlers handlers)
    : _ui(ui), _handlers(std::move(handlers)) {}

void MarketCategories::build() {
    const auto& list = _ui.lvTabList;
    list->clearItems();
    _panel = list->cloneTemplate(layout::Market::WtSubTabs::TEMPLATE_NAME);
    for (const auto& row : categoryModel().getTabListData()) {
        const auto tab = list->addItem<layout::Market::WtTab>();
        tab->setName(rowName(row->id));
        tab.scState.imgSelect.labName->setText(row->name);
        tab.scState.imgNormal.labName->setText(row->name);
        tab.btnExpand->setVisible(row->id != All);
        tab->subscribeEvent(zel::Clicked, {this, [this, id = row->id] { onTabClicked(id); }});
        // Looks the row up by name, so it has to follow addItem and setName.
        setRowMarked(row->id, row->id == All);
    }
    _selectedTabId = All;
    _selectedSubTabIndex.reset();
}

Ptr<zel::Widget> MarketCategories::rowOf(int categoryId) const {
    for (const auto& item : _ui.lvTabList->getItems()) {
        if (item->getName() == rowName(categoryId)) return item;
    }
    return nullptr;
}

void MarketCategories::setRowMarked(int categoryId, bool marked) {
    const auto row = rowOf(categoryId);
    if (!row) return;
    const layout::Market::WtTab tab{row};
    tab.scState->setState(marked ? MARKED : NORMAL);
    tab.btnExpand->setRotation(marked ? EXPANDED : COLLAPSED);
}

void MarketCategories::removePanel() {
    if (!_isPanelShown) return;
    _isPanelShown = false;
    // The panel stays owned by this class after it leaves the list, ready for the next category.
    _panel->detach();
}

void MarketCategories::unmarkAll() {
    if (_selectedTabId >= 0) setRowMarked(_selectedTabId, false);
    removePanel();
    // With no tab selected, the next click counts as a fresh choice, even on the category that was
    // just unmarked.
    _selectedTabId = NO_TAB;
    _selectedSubTabIndex.reset();
}

// No handler is called, so a caller that wants the goods has to ask for them itself.
void MarketCategories::markAllGoods() {
    if (_selectedTabId == All) return;
    removePanel();
    if (_selectedTabId >= 0) setRowMarked(_selectedTabId, false);
    setRowMarked(All, true);
    _selectedTabId = All;
    _selectedSubTabIndex.reset();
}

void MarketCategories::onTabClicked(int categoryId) {
    if (categoryId == All && _selectedTabId == All) return;
    const int previous = _selectedTabId;
    if (previous >= 0) {
        setRowMarked(previous, false);
    } else if (const auto first = categoryModel().getTabListData(); !first.empty()) {
        setRowMarked(first.front()->id, false);
    }
    // A second click on the selected category closes it and leaves nothing selected, without
    // calling a handler.
    if (categoryId == previous) {
        removePanel();
        _selectedTabId = NO_TAB;
        _selectedSubTabIndex.reset();
        return;
    }
    // Taken out before the new row's index is looked up, because the panel itself takes an index
    // in the list.
    removePanel();
    setRowMarked(categoryId, true);
    _selectedTabId = categoryId;
    _selectedSubTabIndex.reset();
    if (categoryId == All) {
        _handlers.onFiltersOff();
        _handlers.onAllGoods();
    } else {
        showPanel(categoryId);
    }
    scrollToRow(categoryId);
}

void MarketCategories::showPanel(int categoryId) {
    const layout::Market::WtSubTabs panel{_panel};
    const auto subTabs = categoryModel().getSubTabListData(categoryId);
    const int count = static_cast<int>(subTabs.size());
    const auto pattern = panel.wtSubTab;
    pattern->setVisible(false);
    // Sub tabs are reused between categories, so the old clicks must go, or one click would also
    // run the handler bound for the category before.
    for (Connection& click : _subTabClicks) click.disconnect();
    _subTabClicks.clear();
    // After a category with five sub tabs, one with three removes sub4 and sub5. The loop stops at
    // the first missing name, so the positions must have no gaps.
    for (int position = count + 1; _panel->getDirectChild(subTabName(position)); ++position)
        _panel->getDirectChild(subTabName(position))->removeSelf();
    for (int position = 1; position <= count; ++position) {
        Ptr<zel::Widget> widget = _panel->getDirectChild(subTabName(position));
        if (!widget) {
            const Shared<zel::Widget> copy = pattern->clone();
            copy->setName(subTabName(position));
            _panel->addChild(copy);
            widget = copy;
        }
        // The pattern was hidden above, so a copy of it has to be shown explicitly.
        widget->setVisible(true);
        const layout::Market::WtSubTabs::WtSubTab subTab{widget};
        subTab.imgNormal.labName->setText(nth(subTabs, position).name);
        subTab.imgSelect->setVisible(_selectedSubTabIndex == position);
        _subTabClicks.push_back(widget->subscribeEvent(
            zel::Clicked, {this, [this, categoryId, position] { onSubTabClicked(categoryId, position); }}));
    }
    _panel->setHeight(panelHeight(count, pattern->getSize().height));
    // A row at index 3 puts the panel at 4, between it and the next category.
    const int row = _ui.lvTabList->getIndexOf(rowOf(categoryId));
    _ui.lvTabList->insertItem(_panel, row + 1);
    _isPanelShown = true;
}

void MarketCategories::onSubTabClicked(int categoryId, int position) {
    // A repeated click ends here, so the handler does not run again for a choice that already
    // stands.
    if (_selectedSubTabIndex == position) return;
    _selectedSubTabIndex = position;
    for (int at = 1; const auto widget = _panel->getDirectChild(subTabName(at)); ++at)
        layout::Market::WtSubTabs::WtSubTab{widget}.imgSelect->setVisible(at == position);
    _handlers.onSubTab(categoryId, position);
}

void MarketCategories::scrollToRow(int categoryId) {
    const int row = _ui.lvTabList->getIndexOf(rowOf(categoryId));
    if (row >= 0) _ui.lvTabList->jumpToChildByIndex(row);
}
