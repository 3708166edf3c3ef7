// What the pet dungeon reports. None carries data: listeners read the model.
#pragma once

namespace Event {

struct UpdatePetDungeonStage {};
struct UpdatePetDungeonTopStage {};
struct UpdatePetDungeonFightState {};
struct UpdateNextFinishTime {};
struct UpdatePetDungeonTotalAward {};
/// The stage awards were replaced as a whole.
struct UpdatePetDungeonStageAward {};
/// A run banked the awards of more stages.
struct UpdatePetDungeonAwardAdd {};
struct UpdatePetDungeonAutoFightTimes {};

// The older form of the auto-fight.
struct UpdatePetDungeonPass {};
struct UpdatePetDungeonResetRemain {};
struct UpdatePetDungeonStatus {};
struct UpdateFormationEnemy {};
/// An older run ended while its window was closed.
struct ShowBreakNotice {};

}  // namespace Event
