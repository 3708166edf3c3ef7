#include "zelgame/dup/view/resultView/FameTitles.h"

#include <map>

#include "core/utils/Common.h"
#include "protocol/ProtocolType.h"
#include "schema/fight_formula.h"

std::vector<int> FameTitles::listOrder(int heldId, int count) {
    std::vector<int> order;
    for (int id = heldId + 1; id <= count; ++id) order.push_back(id);
    for (int id = 1; id <= std::min(heldId, count); ++id) order.push_back(id);
    return order;
}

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
