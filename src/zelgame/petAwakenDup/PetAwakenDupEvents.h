// What the awakening dungeon reports. None carries data: listeners read the model.
#pragma once

namespace Event {

struct PetAwakenDupUpdate {};
struct PetAwakenDupUpdateTopState {};
struct PetAwakenDupUpdateChallengeTimes {};
struct PetAwakenDupUpdateBuyTimes {};
struct PetAwakenDupUpdateCanBuyTimes {};
struct PetAwakenDupPassTimesUpdate {};
struct PetAwakenDupSweepEnd {};
/// The replay of a fought stage has started.
struct PetAwakenDupFightEnd {};
struct PetAwakenDupForceHideEliteRedDot {};
}  // namespace Event
