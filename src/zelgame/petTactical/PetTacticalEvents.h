// What the pets' spell array reports.
#pragma once

namespace Event {

/// A break of a pet's array was made.
struct SpellStepSuccess {};
/// A level of a pet's array was raised.
struct SpellLevelSuccess {};
/// A spell material came or went.
struct PetSpellUpdateRed {};

}  // namespace Event
