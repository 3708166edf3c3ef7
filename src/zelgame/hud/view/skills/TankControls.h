// The buttons that replace the skills while the player drives a tank in the territory war.
#pragma once

#include "layout/Hudbottomright.h"
#include "zelgame/hud/view/HudPart.h"

class TankControls : public HudPart {
public:
    using Side = layout::Hudbottomright::TankSkills;

    explicit TankControls(const Side& ui);

    static bool isInTank();
    void hideShieldCd() { showShieldCd(false); }

private:
    static void fire();
    static void raiseShield();
    void askToLeave();
    void setAreaWarShieldCD(double seconds);
    void showShieldCd(bool visible);

    const Side& _ui;
};
