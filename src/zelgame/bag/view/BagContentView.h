// The page of the bag window: the grid of one tab's items, the selected item's detail, and the buttons under both.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Bag.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/view/BagDetailPanel.h"

class BagContentView : public View<layout::Bag> {
public:
    using View::View;

    void active(int tabId = BagDefine::BagTab::ALL);
    /// Scrolls the grid to the item and selects it; nothing when this tab does not show it.
    void showItem(ItemId itemId);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    /// Reads the tab's items again. The selection follows its item, and keeps its place when that has gone.
    void onLoadData();
    void onItemAdd(const zel::ItemEvent& event);
    void onGridItemChoose(int index);
    void chooseItem(int index);
    void onBagDel(const Event::BagDel& event);
    void onBagItemExp(const Event::BagItemExp& event);
    void offerToClearExpired();

    void refreshActionRow();
    void checkCanDecomposeRedDoc();
    void checkDecomposePetRed();
    void onCleanupClicked();
    void onTearApartClicked();

    BagDetailPanel _detail{_ui.detail};
    std::optional<int> _tabId;
    ItemList _bagDatas;
    int _selectedIndex = 0;
    /// The item that the selection follows; 0 while it keeps to its place.
    ItemId _followedId = 0;
    Item _selectedData;
    /// The last expired item that a cell has shown since the page opened.
    Item _hasOutTimePropVo;
    bool _canCleanup = true;
};
