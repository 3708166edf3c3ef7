/*
 * Works out the start, end and successor of a stage from one table of lengths, so changing a
 * length moves the later stages with it.
 */
#include "devserver/topics/arena/PeakStages.h"

#include <array>

namespace dev::PeakStages {
namespace {

constexpr std::int64_t MINUTE = 60;
/// How long each stage lasts, from stage 1.
constexpr std::array<std::int64_t, LAST> LENGTHS{5 * MINUTE, 8 * MINUTE, 2 * MINUTE, 3 * MINUTE,
                                                 2 * MINUTE, 3 * MINUTE, 2 * MINUTE, 3 * MINUTE};

}  // namespace

std::int64_t startOf(int stage) {
    std::int64_t start = 0;
    // Stage 3 starts at 300 + 480 = 780.
    for (int earlier = 1; earlier < stage && earlier <= LAST; ++earlier) start += LENGTHS.at(earlier - 1);
    return start;
}

std::int64_t endOf(int stage) {
    return stage >= 1 && stage <= LAST ? startOf(stage) + LENGTHS.at(stage - 1) : 0;
}

int stageAt(std::int64_t secondsIn) {
    if (secondsIn < 0) return OVER;
    for (int stage = 1; stage <= LAST; ++stage) {
        // The end is exclusive: second 299 is stage 1, second 300 stage 2.
        if (secondsIn < endOf(stage)) return stage;
    }
    return OVER;
}

std::optional<std::int64_t> nextChange(std::int64_t secondsIn) {
    for (int stage = 1; stage <= LAST; ++stage) {
        // Strictly later, so at 300 the answer is 780.
        if (startOf(stage) > secondsIn) return startOf(stage);
    }
    if (endOf(LAST) > secondsIn) return endOf(LAST);
    return {};
}

}  // namespace dev::PeakStages
