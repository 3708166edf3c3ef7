// What the awakening dungeon reports.
#pragma once

namespace Event {

struct PetAwakenDupUpdate {};
struct PetAwakenDupForceHideEliteRedDot {};
}  // namespace Event
