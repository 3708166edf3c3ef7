// The extraterritorial fund's window: a row a day with its award, the one-time award, the time left, and the buy and
// claim buttons.
#pragma once

#include "layout/Invest.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"

class ExtraterritorialInvestView : public UnFullScreenViewMaster<layout::Invest> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuildList();
    void refreshLeftButtons();
    void refreshBuy();
    void hideTime();
    void onDayAdd(const zel::ItemEvent& event);
    void buy();

    ServerCountdown _countdown{*this};
};
