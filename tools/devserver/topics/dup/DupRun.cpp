/*
 * Turns the run's mission index into its config record and that record's monster list into kill
 * targets, which are empty when there is no mission.
 */
#include "devserver/topics/dup/DupRun.h"

#include "schema/dup_config.h"

namespace dev {

const DupMissionRecord* DupRun::mission() const {
    if (!row || missionIndex < 1 || missionIndex > std::ssize(row->mission_list)) return nullptr;
    return &row->mission_list[static_cast<std::size_t>(missionIndex - 1)];
}

// Holds past the end too: of three missions, indexes 3 and 4 both qualify.
bool DupRun::isLastMission() const {
    return row && missionIndex >= std::ssize(row->mission_list);
}

std::map<int, int> DupRun::monstersToBeat() const {
    std::map<int, int> counts;
    if (const auto current = mission()) {
        for (const DupMonsterEntry& entry : current->mon_list) ++counts[entry.key];
    }
    return counts;
}

}  // namespace dev
