/*
 * Tallies errors under a shortened, number-free wording, so that a flood of similar messages
 * prints as a few counted lines.
 */
#include "live/robustness/ErrorKinds.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <ranges>
#include <string_view>
#include <utility>

void ErrorKinds::add(const std::vector<std::string>& errors) {
    constexpr std::size_t KIND_LENGTH = 80;
    for (const std::string& error : errors) {
        std::string kind;
        // Without a newline, find gives npos and the minimum falls back to 80 characters, counted
        // before digits are folded.
        for (const char c : std::string_view(error).substr(0, std::min(error.find('\n'), KIND_LENGTH))) {
            const bool isDigit = std::isdigit(static_cast<unsigned char>(c));
            // A run of digits becomes one mark: "id 1234 of 56" is counted as "id # of #".
            if (!isDigit || !kind.ends_with('#')) kind += isDigit ? '#' : c;
        }
        ++_counts[kind];
    }
}

int ErrorKinds::total() const {
    int errors = 0;
    for (const auto& [kind, count] : _counts) errors += count;
    return errors;
}

void ErrorKinds::print(std::ostream& out) const {
    constexpr int MOST_KINDS_SHOWN = 40;
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto& [kind, count] : _counts) kinds.emplace_back(count, kind);
    // The count leads each pair, so it decides the order; equal counts fall back to the wording,
    // in reverse.
    std::ranges::sort(kinds, std::greater{});
    for (const auto& [count, kind] : kinds | std::views::take(MOST_KINDS_SHOWN))
        out << "  " << count << " x " << kind << "\n";
}
