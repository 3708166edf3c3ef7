// The tower fight's entry window: its level, days and hours and awards, the way in while it runs, the honour shop
// and the ranking; opened for a ranking kind it points at the first award of that kind.
#pragma once

#include <optional>

#include "layout/BattlesummitMain.h"
#include "zelgame/common/frames/FramedView.h"

class TowerPVPEnterView : public UnFullScreenViewMaster<layout::BattlesummitMain> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(std::optional<int> lookType = {});
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshEnterButton();
    void onEnterClicked();
    void pointAt(int awardIndex);
    void removeArrow();

    Owner _arrowSteps;
};
