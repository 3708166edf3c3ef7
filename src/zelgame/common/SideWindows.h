// The windows that a player opens at a side of the screen, as the chat stands at its left, and the room they leave on
// the field for what the field announces: a count-down or a notice that stands at the screen's middle moves aside
// rather than cross such a window's edge.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

namespace SideWindows {

/// The part of the screen's width, from its left edge, that no window open at a side covers.
struct Room {
    float left = 0;
    float right = 0;
};
Room uncoveredRoom();

/// Moves the widget sideways, by its offset, as little as it takes to stand in the uncovered room, and back to its
/// place once the room holds it there. It stays where it is when the room is narrower than it.
void keepInUncoveredRoom(Ptr<zel::Widget> widget);

}  // namespace SideWindows
