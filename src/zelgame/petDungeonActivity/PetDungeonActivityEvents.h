// What the pet boss activity reports.
#pragma once

namespace Event {

struct UpdatePetDungeonActivityStage {};
}  // namespace Event
