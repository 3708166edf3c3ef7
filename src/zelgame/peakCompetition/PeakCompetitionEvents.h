// What the peak competition reports.
#pragma once

namespace Event {

struct UpdatePeakCompetitionPKMode {};

struct PlayerPositionShow {};

/// What the competition's entry window shows has changed.
struct UpdatePeakCompetitionEnterView {};

}  // namespace Event
