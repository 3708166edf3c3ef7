// What the seven-day celebration reports.
#pragma once

namespace Event {

/// A full or an updating achievement list was stored.
struct UpdateSevenDayCelebrateAchieveData {};
/// The claimed box list was stored.
struct UpdateAchieveBoxDatasHandler {};
struct UpdateSevenDayCelebrateRedDot {};
}  // namespace Event
