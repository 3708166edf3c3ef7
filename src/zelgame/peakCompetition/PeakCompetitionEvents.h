// What the peak competition reports.
#pragma once

namespace Event {

struct UpdatePeakCompetitionPKMode {};

struct PlayerPositionShow {};

}  // namespace Event
