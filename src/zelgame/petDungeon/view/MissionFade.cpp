/*
 * Moves one alpha between 0 and 1; the clamp lands it exactly on its goal, so the equality that
 * ends the fade holds.
 */
#include "zelgame/petDungeon/view/MissionFade.h"

#include <algorithm>

void MissionFade::start(bool in) {
    const float goal = in ? 1.0F : 0.0F;
    if (_alpha != goal) _alpha = in ? 0.0F : 1.0F;
    _in = in;
    _running = true;
}

bool MissionFade::step() {
    if (!_running) return false;
    _alpha = std::clamp(_alpha + (_in ? Step : -Step), 0.0F, 1.0F);
    if (_alpha == (_in ? 1.0F : 0.0F)) _running = false;
    return true;
}
