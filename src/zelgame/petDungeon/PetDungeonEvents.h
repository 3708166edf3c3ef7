// What the pet dungeon reports.
#pragma once

namespace Event {

struct UpdatePetDungeonFightState {};
struct UpdatePetDungeonTopStage {};

struct UpdatePetDungeonTotalAward {};
struct UpdatePetDungeonAutoFightTimes {};
}  // namespace Event
