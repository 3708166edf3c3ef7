// What the pet arena reports.
#pragma once

namespace Event {

/// Whether the arena has an award to collect has changed.
struct UpdatePetPVPAwardState {};

}  // namespace Event
