// What the seven-day celebration reports.
#pragma once

namespace Event {

struct UpdateSevenDayCelebrateRedDot {};
}  // namespace Event
