/*
 * Works out the fame titles' order, power and floors from the arguments and the coefficient table,
 * keeping no state between calls.
 */
#include "zelgame/dup/view/resultView/FameTitles.h"

#include <algorithm>
#include <map>

#include "core/utils/Common.h"
#include "protocol/ProtocolType.h"
#include "schema/fight_formula.h"

// With title 2 held of 5 the order is 3, 4, 5, 1, 2. A negative count is raised to 0 first, since
// std::clamp needs its lower bound not to exceed the upper.
std::vector<int> FameTitles::listOrder(int heldId, int count) {
    // A held id that the server reports outside the table counts as none held below it and all held above it.
    const int held = std::clamp(heldId, 0, std::max(count, 0));
    std::vector<int> order;
    for (int id = held + 1; id <= count; ++id) order.push_back(id);
    for (int id = 1; id <= held; ++id) order.push_back(id);
    return order;
}

// Each product is rounded before it is added: two types worth 1.5 each give 4, not 3. A type
// without a table row adds 0.
std::int64_t FameTitles::powerOf(const std::vector<AttrEntry>& attributes) {
    std::map<int, std::int64_t> byType;
    for (const AttrEntry& entry : attributes) byType[entry.type] = entry.value;
    std::int64_t power = 0;
    for (const auto& [type, value] : byType) {
        const auto row = conf(table::fight_formula).find(type);
        power += Common::Rounding(static_cast<double>(value) * (row ? row->coef : 0));
    }
    return power;
}

int FameTitles::floorsReached(int currentMission, int passedFloorIndex) {
    return passedFloorIndex != 0 ? passedFloorIndex : currentMission;
}
