// What the HUD asks of other features.
#pragma once

namespace Event {

struct OpenMiniMap {};

// The last buff of the main player, of its pet or of its target has gone.
struct CloseBuffListView {};
struct ClosePetBuffListView {};
struct CloseTargetBuffListView {};

}  // namespace Event
