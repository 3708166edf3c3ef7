// The warehouse log's rules: the title of a day beside today, the drawing of its lines in batches, and the pieces of
// a line's link value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace WarehouseLog {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// "Today", "yesterday" (also across the turn of a month) or the date; the year takes no part in the tests.
std::string dateTitle(const Date& day, const Date& today);
/// The link value cut at every "&" and "#", empty pieces dropped.
std::vector<std::string> linkPieces(const std::string& value);

/// Where the drawing of a log stands. A batch stops after so many lines, even inside a day.
class Batches {
public:
    static constexpr int BATCH_LINES = 14;

    struct Line {
        std::size_t day = 0;
        std::size_t line = 0;
    };

    explicit Batches(std::vector<std::size_t> dayLengths = {}) : _lengths(std::move(dayLengths)) {}

    /// The lines of the next batch in order; none once every day is drawn.
    std::vector<Line> next();
    bool isFinished() const { return _day >= _lengths.size(); }

private:
    std::vector<std::size_t> _lengths;
    std::size_t _day = 0;
    std::size_t _line = 0;
};

}  // namespace WarehouseLog
