// The tower fight's small windows: the awards of floors 2 to 9, the tip of a new floor and the box's countdown.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/BattlesummitAwardlist.h"
#include "layout/BattlesummitAwardrefresh.h"
#include "layout/BattlesummitUpgrade.h"
#include "zelgame/common/ServerCountdown.h"

namespace TowerFloors {

/// The list's item to start at for a best floor: the one below it, at least the second, at most the last.
int firstShownItem(int bestFloor);
/// A floor counts as reached at or below the best floor or the current one.
bool isReached(int floor, int bestFloor, int currentFloor);

}  // namespace TowerFloors

class TowerPVPLvAwardList : public View<layout::BattlesummitAwardlist> {
public:
    using View::View;

    void active();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void drawFloor(const zel::ItemEvent& event);
};

class TowerPVPNewFloorTipView : public View<layout::BattlesummitUpgrade> {
public:
    using View::View;

    void active();
    void deactive() override;
};

class TowerPVPBoxRefreshView : public View<layout::BattlesummitAwardrefresh> {
public:
    using View::View;

    void active(int seconds = 0);
    void deactive() override;

private:
    ServerCountdown _countdown{*this};
};
