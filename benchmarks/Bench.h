// Named figures with their targets. Any file below benchmarks/ adds one:
//
//     BENCH_FIGURE(list_growth, bench::atMost(1.2)) { return bench::timeRatio(scrollLongList, scrollShortList); }
#pragma once

#include <functional>
#include <limits>
#include <vector>

namespace bench {

struct Target {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

constexpr Target NO_TARGET{};
constexpr Target atLeast(double value) {
    return {.least = value};
}
constexpr Target atMost(double value) {
    return {.most = value};
}

/// Lists itself for as long as the program runs. A measurement that finds a wrong result throws.
struct Figure {
    Figure(const char* name, Target target, double (*measure)());

    const char* name;
    Target target;
    double (*measure)();
};

using Work = std::function<void()>;

/// The time of one call in the quickest of several rounds, which is the one least disturbed by other programs.
double secondsPerRun(const Work& work);
/// How many times longer the first takes than the second. Their rounds take turns.
double timeRatio(const Work& first, const Work& second);

/// One side of a comparison whose two sides work on different state in one program.
struct Side {
    /// Untimed, before each of the side's rounds: puts in place what its calls work on.
    Work prepare;
    Work work;
};
double timeRatio(const Side& first, const Side& second);
/// How many times the first measurement gives the second's value, for two that cannot run side by side, such as two
/// worlds of which only one can exist at a time. They take turns over several rounds, in turn first and second, so
/// that a change in what else the machine does weighs on both sides of a round alike; the median of the rounds' ratios.
double ratioInTurns(const std::function<double()>& first, const std::function<double()>& second, int rounds);
/// The time of a single call.
double millisecondsOf(const Work& work);
/// The processor time that this thread spends in a single call: what other programs and threads take while it waits
/// for a core is left out.
double threadMillisecondsOf(const Work& work);
/// The processor time that all of this program's threads spend in a single call, such as a software rasteriser's
/// helpers: neither waiting nor other programs count.
double processMillisecondsOf(const Work& work);

/// The value that this share of the values, from 0 to 1, lies below.
double quantileOf(std::vector<double> values, double share);
double medianOf(std::vector<double> values);

}  // namespace bench

#define BENCH_FIGURE(name, target)                                           \
    static double measure_##name();                                          \
    static const bench::Figure figure_##name{#name, target, measure_##name}; \
    static double measure_##name()
