// Celebrates a new tier of the player's divine weapon.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/EquipLegendup.h"

// Each opening starts by calling deactive, so the window can be shown again for another level
// without being closed.
struct PlayerArtifactRow;

class TipWeaponView : public View<layout::EquipLegendup> {
public:
    static constexpr int TIERS = 6;
    // Levels 0 to 2 make tier 1, 3 to 5 tier 2.
    static constexpr int LEVELS_A_TIER = 3;

    using View::View;

    void active(int suitLevel);
    void deactive() override;

private:
    void bindAllEvents() override { bindEvent(_ui.btn_close, &TipWeaponView::close); }
    void showRises(const PlayerArtifactRow& tier, Ptr<const PlayerArtifactRow> previous);
};
