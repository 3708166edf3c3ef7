// What the scene view tells the rest of the game.
#pragma once

#include "platform/engine/math/Geometry.h"

namespace Event {

/// The player has tapped the ground, to walk there.
struct ClickMap {};

struct MonsterDie {
    engine::Vec2 position{};
};

}  // namespace Event
