// What the talent loft reports.
#pragma once

namespace Event {

/// The loft's red dots may have changed; it shows none of its own.
struct UpdatePetTalentLoftRedDot {};

}  // namespace Event
