// What the goddess defence reports.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

namespace Event {

struct DefendGoddessRemoveMonster {
    std::vector<std::string> monsterIds{};
};

struct DefendGoddessResul {};
struct DefendGoddessMonsterRefreshPos {
    engine::Vec2 pos{};
};

struct DefendGoddessRedDoc {};
}  // namespace Event
