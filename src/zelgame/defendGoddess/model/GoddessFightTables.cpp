/*
 * Turns table names into rows and arranges skill rows for lookup by skill and position. An unknown
 * name yields an empty span, which groups into an empty map, so later lookups return null.
 */
#include "zelgame/defendGoddess/model/GoddessFightTables.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/goddess_fight.h"

namespace ConfigManager {

std::span<const GoddessMonsterRow> getGoddessMonsterConfig(std::string_view tableName) {
    // The name only picks the known table; it never names a file or a module.
    if (tableName == table::goddess_monster_config.name) return conf(table::goddess_monster_config).rows();
    log_warn("there is no goddess monster table named \"{}\"", tableName);
    return {};
}

std::span<const GoddessSkillRow> getGoddessSkillConfig(std::string_view tableName) {
    if (tableName == table::goddess_skill_config.name) return conf(table::goddess_skill_config).rows();
    if (tableName == table::new_goddess_skill_config.name) return conf(table::new_goddess_skill_config).rows();
    log_warn("there is no goddess skill table named \"{}\"", tableName);
    return {};
}

}  // namespace ConfigManager

namespace GoddessSkills {

// The groups hold pointers into `rows`, so those rows must outlive them. The stable sort keeps
// rows of equal level in table order.
Groups group(std::span<const GoddessSkillRow> rows) {
    Groups groups;
    for (const GoddessSkillRow& row : rows) groups[row.skill].push_back(&row);
    for (auto& [skill, levels] : groups) {
        std::ranges::stable_sort(levels, {}, [](Ptr<const GoddessSkillRow> row) { return row->level; });
    }
    return groups;
}

// `n` is a place in the sorted group, not a level value: with levels 1, 2 and 4, n = 3 returns the
// row of level 4.
Ptr<const GoddessSkillRow> nthRow(const Groups& groups, int skill, int n) {
    const auto group = groups.find(skill);
    if (group == groups.end()) return nullptr;
    const auto row = findNth(group->second, n);
    return row ? *row : nullptr;
}

}  // namespace GoddessSkills
