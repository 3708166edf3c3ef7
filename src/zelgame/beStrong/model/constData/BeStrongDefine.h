// The sources of fight power, where each is raised, and the panel's tabs.
#pragma once

#include <array>

#include "zelgame/common/frames/TabListEntry.h"

namespace BeStrongDefine {

enum class FightSource {
    EquipBase = 1,
    EquipStrength,
    EquipRandom,
    PetFit,
    PetLevel,
    PetStar,
    PetAwaken,
    PetEquipBase,
    PetEquipRefine,
    PetEquipRandom,
    PetSkill,
    Mount,
    Wing,
};

/// Opens a destination, by its `uicode`, which counts from 1.
extern const std::array<void (*)(), 9> TAB_VIEW;

TabList TAB_LIST();

}  // namespace BeStrongDefine
