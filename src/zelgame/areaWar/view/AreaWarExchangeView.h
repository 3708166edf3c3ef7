// The tank exchange at the camp's tank NPC: the attack and the defence tank at the player's tank level, each paid
// with war resource or gold.
#pragma once

#include "layout/AreaWarfareExchange.h"
#include "platform/base/Ptr.h"
#include "schema/territory_war.h"
#include "zelgame/common/frames/FramedView.h"

class AreaWarExchangeView : public UnFullScreenViewMaster<layout::AreaWarfareExchange> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawSides();
    void exchange(int tankType);
    void showTip(int tankType);
    void fillTip(const TerritoryTankRow& row);

    /// The tank type the tip shows; 0 for none.
    int _tipType = 0;
};
