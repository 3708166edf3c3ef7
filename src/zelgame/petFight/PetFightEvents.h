// The events of the replay of turn-based pet battles.
#pragma once

namespace Event {

/// A replay has ended.
struct UpdateTurnPlayerEnd {};

}  // namespace Event
