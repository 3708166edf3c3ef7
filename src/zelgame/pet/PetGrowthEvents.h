// What the pets' equipment and spells report.
#pragma once

namespace Event {

struct PetEquipSell {};
struct PetSpellUpdateRed {};

}  // namespace Event
