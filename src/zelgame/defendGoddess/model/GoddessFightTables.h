// The goddess defence's monster and skill tables, chosen by the names that the server sends, and the skill rows
// grouped by skill with their levels in order.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Ptr.h"

struct GoddessMonsterRow;
struct GoddessSkillRow;

namespace ConfigManager {

/// The placements of the named table; none for any other name, which is logged.
std::span<const GoddessMonsterRow> getGoddessMonsterConfig(std::string_view tableName);
/// The skill rows of the named table; none for any other name, which is logged.
std::span<const GoddessSkillRow> getGoddessSkillConfig(std::string_view tableName);

}  // namespace ConfigManager

namespace GoddessSkills {

using Groups = std::map<int, std::vector<Ptr<const GoddessSkillRow>>>;

/// By skill, each group ascending by level.
Groups group(std::span<const GoddessSkillRow> rows);
/// The n-th row of the skill's group, counted from 1; empty when there is none.
Ptr<const GoddessSkillRow> nthRow(const Groups& groups, int skill, int n = 1);

}  // namespace GoddessSkills
