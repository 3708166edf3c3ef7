// What the peak competition reports.
#pragma once

namespace Event {

struct UpdatePeakCompetitionPKMode {};

}  // namespace Event
