// Small text chores: cutting table texts, counting what a player typed, and clock faces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace utility {

/// The runs between any of the separator characters; empty pieces are dropped. Compare Common::split.
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// The pieces of `split` as whole numbers; a piece that is none counts as 0.
std::vector<int> splitNumbers(std::string_view text, std::string_view separators);

struct WordCounts {
    int characters = 0;
    /// ASCII only, as are the letters.
    int digits = 0;
    int letters = 0;
};

WordCounts GetStringWordNum(std::string_view text);
std::string GetMaxLenString(std::string_view text, std::size_t mostCharacters);
/// One character a line.
std::string convertCNStrVertical(std::string_view text);

struct TimeParts {
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
};

TimeParts getTimedesc(double seconds);
/// "01:01:40"; the short form leaves the hours out.
std::string turnSecondToString(double seconds, bool isShort = false);
/// How many two-minute periods, the last one perhaps only begun, lie between now and the end.
int getClearCdHost(double endTime, double serverTime);

}  // namespace utility
