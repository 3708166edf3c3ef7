// What the pet arena reports.
#pragma once

namespace Event {

/// Whether the arena has an award to collect has changed.
struct UpdatePetPVPAwardState {};
struct UpdatePetPVPMyRank {};
struct UpdatePetPVPFameReward {};
struct UpdatePetPVPTarget {};
/// The challenges left or in all.
struct UpdatePetPVPTotalTimes {};
struct UpdatePetPVPBuyTimes {};
struct UpdatePetPVPRecord {};
struct UpdatePetPVPRank {};
/// The daily fame has been collected.
struct PetPVPGetFame {};

}  // namespace Event
