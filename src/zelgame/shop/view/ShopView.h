// The shop: a column of currency tabs, the selected tab's goods, and the detail panel of the selected goods.
#pragma once

#include <optional>
#include <vector>

#include "layout/Mall.h"
#include "zelgame/common/ListEdgePointers.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/shop/view/ShopPanels.h"

class ShopView : public UnFullScreenViewMaster<layout::Mall> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// `tab` is a ShopDefine::ViewTab; the goods of the item is selected.
    void active(std::optional<int> tab, std::optional<int> itemTid);
    void deactive() override;

    /// The ViewTab shown.
    int getSelectedTab() const;
    /// After the server's counts or discounts.
    void refreshGoods(bool withDetail);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void buildTabs();
    void selectTab(int position);
    void fillGrid();
    void onGoodsAdd(const zel::ItemEvent& event);
    void selectGoods(int index);
    void showDetail();
    void refreshTabRedDots();
    void refreshArrows();
    void onArrowClicked();
    void onLimitChanged();

    std::vector<ShopDefine::TabEntry> _tabs;
    /// From 1.
    int _tabPosition = 1;
    /// From 0.
    int _goodsIndex = 0;
    /// The red tab that the arrows scroll to.
    std::optional<int> _arrowTab;
    int _timer = 0;
    ShopDetailPanel _detail{_ui.detail, {}};
    ListEdgePointers _arrows{_ui.btnArrowUp, _ui.btnArrowDown};
};
