// The descriptions of skills, filled with the values of a level.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Ptr.h"

struct SkillDesLevel;

namespace Common {

Ptr<const SkillDesLevel> findSkillDesLevel(int skillId, int level);
/// Variants 2, 3 and 4 are the further descriptions; the fourth comes unfilled. Empty when there is none.
std::string getSkillDes(int skillId, int level, std::optional<int> variant = std::nullopt);

}  // namespace Common
