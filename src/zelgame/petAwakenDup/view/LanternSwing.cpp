/*
 * Computes the angles of a row of lanterns frame by frame, without touching any widget. A start
 * sets all of them to zero, and each step moves them until they are back at rest.
 */
#include "zelgame/petAwakenDup/view/LanternSwing.h"

#include <cmath>

void LanternSwing::start(int lanterns, bool towardsLargerX) {
    _lanterns.assign(static_cast<std::size_t>(lanterns), {});
    _direction = towardsLargerX ? 1.0F : -1.0F;
}

void LanternSwing::step() {
    for (Lantern& lantern : _lanterns) {
        if (lantern.stopped) continue;
        // The peak is measured either way, so a swing towards smaller x turns back at -15 too.
        if (!lantern.pastPeak && std::abs(lantern.angle) >= Peak) lantern.pastPeak = true;
        // Steps of 2 give 2, 4 and so on to 16, the first angle past the peak of 15; the next
        // frame turns back to 14, and the sixteenth step reaches 0 and stops the lantern.
        lantern.angle += (lantern.pastPeak ? -StepPerFrame : StepPerFrame) * _direction;
        if (lantern.pastPeak && std::abs(lantern.angle) <= Rest) {
            lantern.angle = 0;
            lantern.stopped = true;
        }
    }
}

float LanternSwing::angle(int lantern) const {
    // An index without a lantern gives 0, so callers may ask before a start or after a stop.
    return lantern >= 0 && lantern < static_cast<int>(_lanterns.size())
               ? _lanterns[static_cast<std::size_t>(lantern)].angle
               : 0;
}

bool LanternSwing::isSwinging() const {
    for (const Lantern& lantern : _lanterns) {
        if (!lantern.stopped) return true;
    }
    return false;
}
