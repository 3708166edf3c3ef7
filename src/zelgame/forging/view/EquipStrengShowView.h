// The six weapon figures of the strengthening suit: what the reached row gives, what the next would give and how
// many slots reach it, and the figure to put on for any row reached.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/EquipmentLegend.h"
#include "zelgame/forging/view/WeaponModels.h"

struct PlayerArtifactRow;

class EquipStrengShowView : public View<layout::EquipmentLegend> {
public:
    using View::View;

    /// Shows the figure of that strengthening level's row; the panels are always the player's own suit.
    void active(int strengthLevel = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshPanels();
    void refreshModels();
    void refreshBladeState();
    void step(int by);
    void putOn();
    void leave();
    static void fillAttributes(const std::array<layout::LegendAttr, 6>& labels, const PlayerArtifactRow& row);

    int _showLv = 1;
    WeaponModels _weapons;
};
