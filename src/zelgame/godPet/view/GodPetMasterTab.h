// One tab of the god pet master window: a god pet's head, name and stars, in the look of its state.
#pragma once

#include "layout/FullscreenmasterGodPet.h"

class GodPetVo;

namespace GodPetMasterTab {

using Tab = layout::FullscreenmasterGodPet::Tab;
inline constexpr float RED_DOT_OFFSET_X = -10;

/// An empty tab for a god pet whose pet is no longer held.
void fill(const Tab& tab, const GodPetVo& god, bool isChosen);

}  // namespace GodPetMasterTab
