// What stands round a guide arrow's target on the screen: the things a player taps or reads, which its bubble should
// leave in sight.
#pragma once

#include <vector>

#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}

namespace GuideArrowSurroundings {

/// The boxes of the widgets that take taps round the target in its window, such as the buttons of the cards beside its
/// own, and of what is read there, the lines of text and the small pictures such as awards' icons, in design units on
/// the screen. Neither the target, what holds it or what it holds count, nor anything much larger than it: a list, a
/// panel or a window's background.
std::vector<engine::Rect> tappablesAround(zel::Widget& target);

/// How much of the boxes the parts of a pointer cover, a box counted once for each part over it.
float coveredArea(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& boxes);

}  // namespace GuideArrowSurroundings
