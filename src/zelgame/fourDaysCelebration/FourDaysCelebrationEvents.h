// What the four-day celebration reports.
#pragma once

namespace Event {

struct UpdateFourDaysCelebrationRedDot {};
}  // namespace Event
