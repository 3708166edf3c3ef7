// The fixed values of the pets' spell array.
#pragma once

#include <array>

#include "platform/engine/math/Geometry.h"

namespace PetTacticalDefine {

inline constexpr int SPELL_SKILL_NUM = 4;
inline constexpr int SPELL_SKILL_LEVEL = 8;
inline constexpr int MAX_STEP = 5;
/// The spell id of a complete array.
inline constexpr int COMPLETE_SPELL = 5;
/// Where the four spell skills stand once the array is complete.
inline constexpr std::array<engine::Vec2, SPELL_SKILL_NUM> SPELL_SKILL_MAX_POS{
    {{300, 500}, {120, 320}, {300, 150}, {460, 320}}};

/// The state of one spell skill of a pet's ring.
enum SpellState { Complete = 1, Active = 2, NotActive = 3 };
/// What a pet's next raise is.
enum RaiseKind { LevelRaise = 1, BreakRaise = 2 };

inline constexpr int MATERIAL_TYPE = 2;
inline constexpr int MATERIAL_SUBTYPE = 54;
inline constexpr int POWER_TIERS = 5;
/// The array power counts only with at least so many busy pets.
inline constexpr int POWER_PETS = 7;

}  // namespace PetTacticalDefine
