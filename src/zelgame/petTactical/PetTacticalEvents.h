// What the pets' spell array reports; `PetSpellUpdateRed`, a spell material that came or went, is the pet core's.
#pragma once

#include "zelgame/pet/PetGrowthEvents.h"

namespace Event {

/// A break of a pet's array was made.
struct SpellStepSuccess {};
/// A level of a pet's array was raised.
struct SpellLevelSuccess {};

}  // namespace Event
