// The world boss page of the boss window: the day's three periods and their state, the boss of the period that runs
// or comes next with its life and what it pays, and the way onto its map while a period runs.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/WorldBoss.h"
#include "zelgame/common/ServerCountdown.h"

struct WorldBossRow;

class WorldBossView : public View<layout::WorldBoss> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void drawPeriods();
    void drawBoss(const WorldBossRow& period);
    void startCountdown(const WorldBossRow& period);
    /// The period that the page shows: the one the server names, else the first that runs or is still to come.
    Ptr<const WorldBossRow> shownPeriod() const;

    ServerCountdown _countdown{*this};
};
