/*
 * Removes the blanks, then reads four numbers at fixed places, without looking at the characters
 * between them: "08:30 # 22:00" gives 8, 30, 22 and 0.
 */
#include "core/utils/DayWindow.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

/// Two characters from `at` (counted from 0) as a number, or 0.
int twoDigitsAt(const std::string& text, std::size_t at) {
    if (at + 2 > text.size()) return 0;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value);
    // Both characters must be used up: "8:" stops after one and counts as 0.
    return error == std::errc() && end == first + 2 ? value : 0;
}

}  // namespace

DayWindow parseDayWindow(std::string_view text) {
    std::string packed;
    for (const char c : text) {
        if (c != ' ') packed += c;
    }
    return {.start = {twoDigitsAt(packed, 0), twoDigitsAt(packed, 3)},
            .end = {twoDigitsAt(packed, 6), twoDigitsAt(packed, 9)}};
}
