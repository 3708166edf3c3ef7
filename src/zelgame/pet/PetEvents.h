// The events of the player's companions.
#pragma once

namespace Event {

/// Opens the attribute tab at a companion, with an equipment slot selected.
struct FAST_USE_PET_EQUIP {
    int index = 0;
    int pos = 0;
};

struct RefreshPetRedDoc {};

}  // namespace Event
