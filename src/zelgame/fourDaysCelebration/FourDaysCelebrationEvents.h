// What the four-day celebration reports.
#pragma once

#include <vector>

namespace Event {

/// The round and ring's rows were grouped again.
struct UpdateFourDaysCelebrationView {};
/// Progress came for these kinds.
struct UpdateFourDaysCelebrationAchievement {
    std::vector<int> kinds;
};
/// The list of boxes got came.
struct UpdateFourDaysCelebrationPet {};
struct UpdateFourDaysCelebrationRedDot {};
}  // namespace Event
