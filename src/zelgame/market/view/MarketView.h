// The market: categories with their sub tabs on the left, the filters and sort titles above the goods of the current
// query, the name search, and the buttons to the sale and records windows.
#pragma once

#include <string>

#include "layout/Market.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/market/view/MarketCategories.h"
#include "zelgame/market/view/MarketFilters.h"

struct MarketGoodRecord;

class MarketView : public UnFullScreenViewMaster<layout::Market> {
public:
    explicit MarketView(const ViewContext& context);

    /// "noSelectTab" opens it on a market link's goods, with no category marked.
    void active(const std::string& argument = {});

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    void resetView(const std::string& argument);
    void resetSortTitles();
    void onSortTitleClicked(int title);
    void onSubTab(int categoryId, int position);
    void showGoods(bool toTop);
    void onGoodAdd(const zel::ItemEvent& event);
    void onBuyClicked(const MarketGoodRecord& good);
    void onSearchClicked();
    void refreshSaleRedDot();

    MarketCategories _categories;
    MarketFilters _filters;
    /// The title in force, from 1, and whether each arrow points up.
    int _markedTitle = 3;
    std::array<bool, 3> _isArrowUp{true, true, true};
};
