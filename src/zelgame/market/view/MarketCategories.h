// The market window's category list: one row a category, and the one sub-tab panel that opens under the category
// that is marked.
#pragma once

#include <functional>
#include <optional>

#include "layout/Market.h"
#include "platform/base/Owner.h"
#include "platform/base/Signal.h"

class MarketCategories : public Owner {
public:
    struct Handlers {
        /// The all-goods tab was chosen.
        std::function<void()> onAllGoods;
        /// The filters go off while a category opens without a sub tab.
        std::function<void()> onFiltersOff;
        /// A sub tab of a category, from 1.
        std::function<void(int categoryId, int position)> onSubTab;
    };

    MarketCategories(const layout::Market& ui, Handlers handlers);

    /// The rows, made once with the all-goods tab marked.
    void build();
    /// No category and no sub tab marked, the panel gone.
    void unmarkAll();
    /// Back to the all-goods tab, unless it is marked already.
    void markAllGoods();
    void onTabClicked(int categoryId);

    int selectedTabId() const { return _selectedTabId; }
    std::optional<int> selectedSubTab() const { return _selectedSubTabIndex; }

private:
    void setRowMarked(int categoryId, bool marked);
    void removePanel();
    void showPanel(int categoryId);
    void onSubTabClicked(int categoryId, int position);
    Ptr<zel::Widget> rowOf(int categoryId) const;
    void scrollToRow(int categoryId);

    layout::Market _ui;
    Handlers _handlers;
    Shared<zel::Widget> _panel;
    /// The sub tabs are bound anew for each category.
    std::vector<Connection> _subTabClicks;
    int _selectedTabId = 0;
    std::optional<int> _selectedSubTabIndex;
    bool _isPanelShown = false;
};
