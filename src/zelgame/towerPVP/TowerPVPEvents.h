// What the tower contest reports.
#pragma once

#include "platform/engine/math/Geometry.h"

namespace Event {

struct MiniMapBoxReresh {
    engine::Vec2 pos{};
    bool visible = false;
};

}  // namespace Event
