// The peak competition's stages within the hall's window for it: preparation, battle royale, then three knockout
// rounds each announced by a preparing stage, then over.
#pragma once

#include <cstdint>
#include <optional>

namespace dev::PeakStages {

constexpr int OVER = 0;
constexpr int ROYALE_PREPARE = 1;
constexpr int ROYALE = 2;
constexpr int LAST = 8;

/// The stage at `secondsIn` after the window's start; over before it and after the last stage.
int stageAt(std::int64_t secondsIn);
/// When the stage began, in seconds after the window's start.
std::int64_t startOf(int stage);
/// When the stage ends, in seconds after the window's start.
std::int64_t endOf(int stage);
/// The next change of stage after `secondsIn`; empty after the last.
std::optional<std::int64_t> nextChange(std::int64_t secondsIn);

constexpr bool isKnockout(int stage) {
    return stage > ROYALE && stage <= LAST;
}
constexpr bool isPreparing(int stage) {
    return stage >= ROYALE_PREPARE && stage <= LAST && stage % 2 == 1;
}

}  // namespace dev::PeakStages
