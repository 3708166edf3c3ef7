// The pet card exchange's frame: its four class tabs, each with its background, and the way back to the draw.
#pragma once

#include <optional>

#include "zelgame/common/frames/FullScreenMasterRosterView.h"

class PetExchangeMasterView : public FullScreenMasterRosterView {
public:
    explicit PetExchangeMasterView(const ViewContext& context) : FullScreenMasterRosterView(context) {}

    /// A card's class wins over the tab asked for.
    void active(std::optional<int> cardItemTid = {}, std::optional<int> tab = {}, bool reopenDraw = false);

private:
    RosterTabList getRosterTabs() override;
    void onRefreshCallback(int tab, const ViewArg& argument) override;
    /// The close button: back to the draw when it opened the exchange.
    void closeToTheDraw();

    std::optional<int> _cardItemTid;
    bool _reopenDraw = false;
};
