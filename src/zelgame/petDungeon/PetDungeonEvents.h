// What the pet dungeon reports.
#pragma once

namespace Event {

struct UpdatePetDungeonFightState {};
struct UpdatePetDungeonTopStage {};

}  // namespace Event
