// The talent skills of a merged pet as the merge tab lists them: what the sub pet brings, what both have (one copy
// of which is torn apart), and what the main pet keeps.
#pragma once

#include <optional>
#include <vector>

#include "zelgame/pet/model/vo/PetFwd.h"

struct MergedSkill {
    PetSkill skill{};
    bool isNew = false;
    /// Set for the two copies of a shared skill: true for the one that is torn apart.
    std::optional<bool> canDecompose{};

    /// Neither brought nor torn apart: the cell is masked.
    bool isMasked() const { return !isNew && canDecompose != true; }
};

namespace MergedSkills {

std::vector<MergedSkill> setSkillMerge(const PetInfoVo& main, const PetInfoVo& sub);

}  // namespace MergedSkills
