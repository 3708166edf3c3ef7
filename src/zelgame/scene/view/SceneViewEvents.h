// What the scene view tells the rest of the game.
#pragma once

#include "platform/engine/math/Geometry.h"

namespace Event {

struct MonsterDie {
    engine::Vec2 position{};
};

}  // namespace Event
