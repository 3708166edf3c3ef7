// The touches that no widget has taken, as the scene passes them on.
#pragma once

#include "platform/engine/math/Geometry.h"

namespace Event {

/// `Touch_over` is a cancelled touch.
enum TouchPhase { Touch_began, Touch_moved, Touch_ended, Touch_over };

struct TouchEvent {
    TouchPhase etype = Touch_began;
    /// In window space.
    engine::Vec2 p{};
    /// Of a move: the way since the touch's last position.
    engine::Vec2 delta{};
    int id = 0;
};

}  // namespace Event

using TouchEventData = Event::TouchEvent;
