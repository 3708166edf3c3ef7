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

/// The server has let the player into a dungeon.
struct EnterDup {
    int dupId = 0;
};
/// The player asks to leave a dungeon, or a dungeon has ended.
struct ExitDup {};

}  // namespace Event
