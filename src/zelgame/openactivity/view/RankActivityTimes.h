// How the rank activities write their times: the opening day of a type, the count to its start and the time left.
#pragma once

#include <cstdint>
#include <string>

namespace RankActivityTimes {

/// Whole days from the midnight of the server's opening day to the start, plus 1.
int openingDay(std::int64_t openTime, std::int64_t startTime);
/// "2天03时", or with minutes too ("2天03时05分"), then "03时05分", then "05分09秒".
std::string untilStart(std::int64_t seconds, bool withMinutes);
/// "2天03时05分", "03时05分" or "05分09秒".
std::string remaining(std::int64_t seconds);

}  // namespace RankActivityTimes
