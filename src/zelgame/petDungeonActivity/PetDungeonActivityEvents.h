// What the pet boss activity reports. None carries data: listeners read the model.
#pragma once

namespace Event {

/// The stage figures changed, or the activity window is about to open.
struct UpdatePetDungeonActivityStage {};
struct UpdatePetDungeonActivityMyRank {};
/// The server reported a change of the activity's ranking.
struct UpdatePetDungeonActivityRankChange {};
}  // namespace Event
