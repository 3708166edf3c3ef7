// Where the player sells: the sellable bag stacks on the left, the listing panel of the chosen one, and the player's
// own listings with their take-down, relist and call.
#pragma once

#include <optional>

#include "layout/MarketSale.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/market/model/MarketSaleBoxes.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace Event {
struct BagRefresh;
}

class MarketSaleView : public UnFullScreenViewMaster<layout::MarketSale> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    // The sellable list and the listing panel.
    void rebuildSellable();
    void onCellAdd(const zel::ItemEvent& event);
    void choose(int position);
    void clearChoice();
    void fillPanel(const Item& item);
    void onMinPrice(int itemId, std::int64_t minPrice);
    void onBagRefresh(const Event::BagRefresh& refresh);
    Item chosenItem() const;

    // The boxes.
    void apply(Ptr<zel::Label> box, const MarketSaleBoxes::Outcome& outcome);
    void onBoxChanged(Ptr<zel::Label> box);
    void refreshUnitPrice();
    void openPad(Ptr<zel::Label> box, std::int64_t most);
    void bindStep(Ptr<zel::Widget> button, Ptr<zel::Label> box, int direction);
    void onListClicked();

    // The own listings.
    void refreshRight();
    void drawOwnListings();
    void refreshCount();

    ItemList _pgvDatas;
    std::optional<int> _selectedIndex;
    MarketSaleBoxes _boxes{1};
    HoldRepeater _hold;
    /// A rewrite by the rules raises the box's change again, which must not run them once more.
    bool _isRewriting = false;
};
