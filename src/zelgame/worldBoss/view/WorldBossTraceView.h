// The world boss map's panel in the HUD's trace slot: the period's boss with its life, the time left, the player's
// deaths, the walk to the boss with the automatic fight, and the way out.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/WorldBossTrace.h"
#include "zelgame/common/ServerCountdown.h"

class WorldBossTraceView : public View<layout::WorldBossTrace> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void goToBoss();
    void askToLeave();

    ServerCountdown _countdown{*this};
};
