// What the goddess defence reports.
#pragma once

#include <string>
#include <vector>

namespace Event {

struct DefendGoddessRemoveMonster {
    std::vector<std::string> monsterIds{};
};

}  // namespace Event
