/*
 * Collects figures that register themselves before main, measures those whose name matches a
 * pattern, prints them beside their targets and merges the values into a JSON result file. A
 * Figure's constructor enters it into a shared map, which measureAll walks in name order. The
 * timing helpers below serve the measuring functions: they repeat, interleave or take quantiles,
 * so that one disturbed run weighs little. Main turns the outcome into the exit code.
 */
#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <time.h>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"

namespace bench {
namespace {

constexpr int ROUNDS = 15;
constexpr std::chrono::milliseconds LEAST_ROUND_TIME{20};

// Built on first use, because Figure constructors in other source files may run before this file's
// own statics are ready.
std::map<std::string, const Figure*>& figures() {
    static std::map<std::string, const Figure*> all;
    return all;
}

// Repeats the work until 20 ms have passed and gives the mean. Work of 3 ms runs seven times, as
// 21 ms is the first total past the limit; work of 50 ms runs once. Elapsed starts at zero, so
// there is at least one run to divide by.
double timeRound(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> elapsed{};
    int runs = 0;
    for (; elapsed < LEAST_ROUND_TIME; ++runs) {
        work();
        elapsed = std::chrono::steady_clock::now() - start;
    }
    return elapsed.count() / runs;
}

// If both bounds were finite, the lower one alone would be shown.
std::string describe(Target target) {
    if (std::isfinite(target.least)) return fmt::format(">= {}", target.least);
    return std::isfinite(target.most) ? fmt::format("<= {}", target.most) : "";
}

/// The figures of earlier runs that still exist, so that a filtered run leaves the others in the file.
nlohmann::json readEarlierResults(const std::string& path) {
    // With exceptions off, text that is not JSON gives a discarded value that contains no name, so
    // the results start out empty.
    const auto earlier = nlohmann::json::parse(readFile(path).value_or(""), nullptr, false);
    auto results = nlohmann::json::object();
    for (const auto& [name, figure] : figures()) {
        if (earlier.contains(name)) results[name] = earlier[name];
    }
    return results;
}

bool measureAll(const std::string& resultPath, const std::regex& filter) {
    auto results = readEarlierResults(resultPath);
    int measured = 0;
    bool isSound = true;
    fmt::print("{:<28}{:>12}  {}\n", "figure", "value", "target");
    for (const auto& entry : figures()) {
        const Figure& figure = *entry.second;
        if (!std::regex_search(figure.name, filter)) continue;
        ++measured;
        // Taken out before measuring, so that a measurement that throws leaves no old value that
        // would pass for a new one.
        results.erase(figure.name);
        isSound &= guarded([&] {
            const double value = figure.measure();
            // NaN fails both comparisons and therefore counts as missed, even without a target.
            const bool isMet = value >= figure.target.least && value <= figure.target.most;
            fmt::print("{:<28}{:>12.3f}  {:<10}{}\n", figure.name, value, describe(figure.target),
                       isMet ? "" : "MISSED");
            std::fflush(stdout);
            results[figure.name] = value;
        });
    }
    // Checked ahead of the write, so that a mistyped pattern leaves the result file as it was.
    ensure(measured > 0, "no figure has such a name");
    ensure(writeFileAtomically(resultPath, results.dump(2) + "\n"), "cannot write " + resultPath);
    return isSound;
}

double processorMillisecondsOf(clockid_t clock, const Work& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

}  // namespace

// The map keeps this object's address, so a Figure must stay where it was built; BENCH_FIGURE
// makes it a static.
Figure::Figure(const char* figureName, Target figureTarget, double (*measureFigure)())
    : name(figureName), target(figureTarget), measure(measureFigure) {
    ensure(figures().emplace(name, this).second, fmt::format("two figures are named {}", name));
}

double secondsPerRun(const Work& work) {
    double least = INFINITY;
    for (int round = 0; round < ROUNDS; ++round) least = std::min(least, timeRound(work));
    return least;
}

double timeRatio(const Work& first, const Work& second) {
    return timeRatio(Side{.work = first}, Side{.work = second});
}

double timeRatio(const Side& first, const Side& second) {
    const auto preparedRound = [](const Side& side) {
        // Runs once a round, while the work may run many times on what it prepared, so the work
        // must bear repetition.
        if (side.prepare) side.prepare();
        return timeRound(side.work);
    };
    double leastOfFirst = INFINITY;
    double leastOfSecond = INFINITY;
    for (int round = 0; round < ROUNDS; ++round) {
        leastOfFirst = std::min(leastOfFirst, preparedRound(first));
        leastOfSecond = std::min(leastOfSecond, preparedRound(second));
    }
    // The two minima may come from different rounds: 3 ms and 2 ms give 1.5.
    return leastOfFirst / leastOfSecond;
}

// Needs at least one round, since the median of no ratios throws.
double ratioInTurns(const std::function<double()>& first, const std::function<double()>& second, int rounds) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const bool isSecondFirst = round % 2 == 0;
        double ofSecond = isSecondFirst ? second() : 0;
        const double ofFirst = first();
        if (!isSecondFirst) ofSecond = second();
        ratios.push_back(ofFirst / ofSecond);
    }
    return medianOf(ratios);
}

double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double threadMillisecondsOf(const Work& work) {
    return processorMillisecondsOf(CLOCK_THREAD_CPUTIME_ID, work);
}

double processMillisecondsOf(const Work& work) {
    return processorMillisecondsOf(CLOCK_PROCESS_CPUTIME_ID, work);
}

// Sorts its own copy. Of four values, share 0.5 gives index 2, the upper of the middle two, and
// share 1 gives index 4, which is cut to 3. An empty vector throws at the lookup; a share must not
// be negative.
double quantileOf(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values.at(std::min(index, values.size() - 1));
}

double medianOf(std::vector<double> values) {
    return quantileOf(std::move(values), 0.5);
}

}  // namespace bench

// A missed target is shown but fails nothing: timings depend on the machine.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "usage: {} RESULT_FILE [NAME_PATTERN]\n", argv[0]);
        return 2;
    }
    // Stays false unless measureAll returns true, so a bad pattern or a failed write also ends in
    // exit code 1.
    bool isSound = false;
    guarded([&] { isSound = bench::measureAll(argv[1], std::regex(argc == 3 ? argv[2] : "")); });
    return isSound ? 0 : 1;
}
