// What the dungeons report.
#pragma once

#include "platform/engine/math/Geometry.h"

namespace Event {

struct AddExtraterritorialBossPosition {
    int group = 0;
    engine::Vec2 pos{};
};
struct RemoveExtraterritorialBossPosition {
    int group = 0;
};

struct ShowDupMultiInvite {};

}  // namespace Event
