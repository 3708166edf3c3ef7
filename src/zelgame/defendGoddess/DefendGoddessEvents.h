// What the goddess defence reports.
#pragma once

#include <cstdint>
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
struct DefendGoddessInfoUpdate {};
struct DefendGoddessAwardRefresh {
    int index = 0;
};
struct DefendGoddessBegin {};
struct DefendGoddessEnd {};
/// The change of god power, new minus previous.
struct DefendGoddessPowerAdd {
    std::int64_t value = 0;
};
struct DefendGoddessLvUP {};
struct DefendGoddessUseSkill {};

}  // namespace Event
