// One skill slot of the new-companion popup: frame, box and stars by the skill's colour, its icon and name, the tag of
// a skill that is new to the roster, and its tip on a tap.
#pragma once

#include <optional>
#include <string>

#include "layout/GetpetSkillSlot.h"

namespace ObtainedSkillSlot {

/// A slot without a skill, or of an unknown one, is hidden.
void show(const layout::GetpetSkillSlot& slot, std::optional<int> skillId, bool isTagged);
/// The star of a colour grade or quality.
std::string starPictureOf(int grade);
/// The skill's description; empty without one.
std::string describe(std::optional<int> skillId);

}  // namespace ObtainedSkillSlot
