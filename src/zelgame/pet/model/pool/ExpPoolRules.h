// What the skill-experience pool shows for its state and for a draw's result, worked out without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ExpPoolRules {

/// The pool's state as the windows read it.
struct PoolState {
    int freeTimes = 0;
    int nextCritType = 0;
};

inline constexpr int MULTIPLE_CRIT = 1;

std::string_view buttonPicture(const PoolState& state);
/// The crit marks (the glow, its backdrop and its intro) stand while no draw is free and the next is a multiple one.
bool showsCritMarks(const PoolState& state);
/// The expected gain, as "+3000" or "+1000".
std::string expectedGain(bool isMultiple);
bool showsPrice(const PoolState& state);
/// Red while gold and bound gold together fall short of it.
std::string_view priceColour(std::int64_t price, std::int64_t golds);

/// Empty for a kind without one.
std::optional<std::string_view> drawSound(int critType);
int resultEffect(int addType);
std::string_view resultPicture(int addType);

/// What the countdown line of a crit window shows.
enum class Countdown { Hidden, Shown, Passed };
Countdown countdownOf(std::int64_t remaining, int critTimesLeft, int freeTimes);

/// The count-up adds a tenth of the gain a step, at least 1.
std::int64_t countUpStep(std::int64_t gain);
/// The next shown number of a count-up towards the total, which it never passes.
std::int64_t countUp(std::int64_t shown, std::int64_t step, std::int64_t total);

}  // namespace ExpPoolRules
