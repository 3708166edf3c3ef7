/*
 * Works out day titles, link pieces and drawing batches for the warehouse log. Only `Batches`
 * keeps state: its day and line position moves forward with each `next` call, so a redraw from the
 * top needs a new object.
 */
#include "zelgame/guild/model/warehouse/WarehouseLog.h"

#include <chrono>

#include <fmt/core.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/guild.h"

namespace WarehouseLog {
namespace {

// Calendar arithmetic handles the turn of the year, January leading back to December, and leap
// years: March 2024 gives 29. `today` must be valid, which `dateTitle` checks first.
unsigned daysOfMonthBefore(const Date& today) {
    using namespace std::chrono;
    const year_month thisMonth{year{today.year}, month{static_cast<unsigned>(today.month)}};
    const year_month_day_last end{(thisMonth - months{1}) / std::chrono::last};
    return static_cast<unsigned>(end.day());
}

bool isValid(const Date& date) {
    using namespace std::chrono;
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}}
        .ok();
}

}  // namespace

std::string dateTitle(const Date& date, const Date& today) {
    // Month and day in two digits, as the game's other dates.
    const auto plain = [&date] {
        return lang(text::WarehouseLogDate, date.year, fmt::format("{:02}", date.month),
                    fmt::format("{:02}", date.day));
    };
    // An impossible date, such as a default one with month 0, is printed as it stands.
    if (!isValid(date) || !isValid(today)) return plain();
    if (date.month == today.month) {
        if (date.day == today.day) return lang(text::WarehouseLogToday);
        if (date.day + 1 == today.day) return lang(text::WarehouseLogYesterday);
        return plain();
    }
    // On 1 March 2023 the day to match is 28.
    if (today.day == 1 && static_cast<unsigned>(date.day) == daysOfMonthBefore(today))
        return lang(text::WarehouseLogYesterday);
    return plain();
}

// "a&b##c" gives "a", "b" and "c".
std::vector<std::string> linkPieces(const std::string& value) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char character : value) {
        if (character == '&' || character == '#') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            piece.clear();
        } else {
            piece += character;
        }
    }
    // The last piece has no separator after it.
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

// Days of 10 and 8 lines give a first batch of 10 plus 4 and a second of the remaining 4. A log of
// only empty days returns no lines and is finished after one call.
std::vector<Batches::Line> Batches::next() {
    std::vector<Line> lines;
    while (!isFinished() && lines.size() < BATCH_LINES) {
        // Steps over empty days without using up a place in the batch.
        if (_line >= _lengths[_day]) {
            ++_day;
            _line = 0;
            continue;
        }
        lines.push_back({.day = _day, .line = _line++});
    }
    // A day drawn to its end counts as finished, so that the next batch starts with the day after.
    while (!isFinished() && _line >= _lengths[_day]) {
        ++_day;
        _line = 0;
    }
    return lines;
}

}  // namespace WarehouseLog
