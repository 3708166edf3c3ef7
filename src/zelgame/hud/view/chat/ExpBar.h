// The experience bar along the bottom edge, and the points that fly into it after a large gain.
#pragma once

#include <cstdint>

#include "layout/Hudbottommiddle.h"
#include "zelgame/hud/view/HudPart.h"

class ExpBar : public HudPart {
public:
    explicit ExpBar(const layout::Hudbottommiddle::ExpProgress& ui);

    void update();

private:
    void launchPoint();
    void apply();

    const layout::Hudbottommiddle::ExpProgress& _ui;
    int _preLv;
    std::int64_t _preExp;
    /// It runs to its end for a new level, and starts again from there.
    bool _isLapping = false;
};
