/*
 * Converts between stamps and local calendar fields, and writes dates and durations as text.
 * Calendar work passes through toDate and toStamp, which leave time zone and summer time to the C
 * library. Durations are cut up by getDHMSByTime or by the floor-based helpers it uses, and the
 * formatters differ mainly in which units they show and how they pad them. Nothing here keeps
 * state between calls.
 */
#include "core/utils/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "core/utils/Common.h"
#include "core/utils/Utility.h"
#include "platform/base/Numbers.h"

namespace Time {
namespace {

constexpr int FIRST_TM_YEAR = 1900;
constexpr int SUNDAY = 1;
// The last second of the year 9999: the C library gives up on times far beyond it.
constexpr Stamp LATEST_STAMP = 253'402'300'799;

// A stamp beyond the limit is pulled back to it, so localtime_r gets a year it can represent and
// the fields are filled.
std::tm localFields(Stamp time) {
    const std::time_t clamped = std::clamp(time, -LATEST_STAMP, LATEST_STAMP);
    std::tm fields{};
    localtime_r(&clamped, &fields);
    return fields;
}

// Rounds down, also below zero: -1 second is -1 day, not 0.
std::int64_t wholeUnits(double seconds, int unit) {
    return floorToInt<std::int64_t>(seconds / unit);
}

// What is left above the floored units, so it is not negative even for negative input: -1 second
// leaves 86399 of a day.
double restOf(double seconds, int unit) {
    return seconds - unit * std::floor(seconds / unit);
}

int secondHand(double seconds) {
    return toInt(restOf(seconds, MINUTE));
}

// leadingWidth pads only a leading hour or minute; days are written as they are. 3661 seconds give
// "01时01分" with width 2 and "1时01分" with width 1, and 90061 give "1天01时" with either.
std::string twoLargestUnits(double seconds, int leadingWidth) {
    const auto [d, h, m, s] = getDHMSByTime(seconds);
    if (d > 0) return fmt::format("{}天{:02}时", d, h);
    if (h > 0) return fmt::format("{:0{}}时{:02}分", h, leadingWidth, m);
    return fmt::format("{:0{}}分{:02}秒", m, leadingWidth, toInt(s));
}

/// The local calendar date as a count of days, so that a night of 23 or 25 hours is still one day.
std::int64_t calendarDay(Stamp time) {
    const Date date = toDate(time);
    // The local date is counted as if it were a UTC date, which takes clock changes out of the
    // difference between two days.
    const std::chrono::year_month_day ymd{std::chrono::year(date.year), std::chrono::month(date.month),
                                          std::chrono::day(date.day)};
    return std::chrono::sys_days(ymd).time_since_epoch().count();
}

// A count of zero or less is written as a single "0" with its unit, or left out with skipZero.
std::string paddedPart(std::int64_t count, std::string_view unit, bool skipZero) {
    if (count > 0) return fmt::format("{:02}{}", count, unit);
    return skipZero ? "" : fmt::format("0{}", unit);
}

}  // namespace

Date toDate(Stamp time) {
    const std::tm t = localFields(time);
    // The C fields count years from 1900 and months and weekdays from 0, so January becomes 1 and
    // Sunday becomes 1. toStamp undoes the year and month shifts.
    return {t.tm_year + FIRST_TM_YEAR, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday + SUNDAY};
}

// The -1 in tm_isdst lets mktime find out whether summer time holds on that date; a fixed value
// could move the result by an hour.
Stamp toStamp(const Date& date) {
    std::tm fields{.tm_sec = date.sec,
                   .tm_min = date.min,
                   .tm_hour = date.hour,
                   .tm_mday = date.day,
                   .tm_mon = date.month - 1,
                   .tm_year = date.year - FIRST_TM_YEAR,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

std::string formatDate(const char* format, Stamp time) {
    const std::tm fields = localFields(time);
    char text[128];
    // strftime returns 0 when the text does not fit into the 128 bytes with its terminator, and
    // the result is then an empty string.
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

Stamp getZeroTime(Stamp time) {
    return GetTudayTimeByTime(time);
}

Stamp getNextDayZeroTime(Stamp time) {
    // Passes hour 24, which mktime carries to the next date. Adding DAY to midnight instead would
    // miss by an hour when the clocks change.
    return GetTudayTimeByTime(time, DAY / HOUR);
}

// From 23:59 to 00:01 the next night is already day 2. A time on a day before `start` gives 0 or
// less.
int dayNumberSince(Stamp start, Stamp time) {
    return static_cast<int>(calendarDay(time) - calendarDay(start)) + 1;
}

Stamp GetTudayTimeByTime(Stamp time, int hour, int minute, int second) {
    const Date date = toDate(time);
    return toStamp({date.year, date.month, date.day, hour, minute, second});
}

bool IsSameDate(Stamp a, Stamp b) {
    return timestampToDate(a) == timestampToDate(b);
}

// The braces evaluate their fields from left to right, so each take continues where the last one
// stopped; reordering them would misread the text. Digits that have run out count as 0: "20260107"
// is midnight of that day, while "2026" alone has month 0 and day 0 and carries back to 30
// November 2025.
Stamp getTimeByString(std::string_view digits) {
    const auto take = [&digits](std::size_t count) {
        const auto field = digits.substr(0, count);
        digits.remove_prefix(field.size());
        return static_cast<int>(parseInteger(field).value_or(0));
    };
    return toStamp(
        {.year = take(4), .month = take(2), .day = take(2), .hour = take(2), .min = take(2), .sec = take(2)});
}

// Only the seconds keep a fraction: 90061.5 becomes 1 day, 1 hour, 1 minute and 1.5 seconds. A
// negative duration borrows from the days, so -1 becomes -1 day, 23 hours, 59 minutes and 59
// seconds.
Duration getDHMSByTime(double seconds) {
    return {wholeUnits(seconds, DAY), floorToInt(restOf(seconds, DAY) / HOUR),
            floorToInt(restOf(seconds, HOUR) / MINUTE), restOf(seconds, MINUTE)};
}

std::string getHMSByTime(double seconds) {
    return utility::turnSecondToString(seconds);
}

std::string getHMSByTime2(double seconds) {
    return utility::turnSecondToString(seconds, seconds < HOUR);
}

// The minutes are not wrapped at an hour: 5400 seconds give "90:00".
std::string getMSByTime(double seconds) {
    return fmt::format("{:02}:{:02}", wholeUnits(seconds, MINUTE), secondHand(seconds));
}

std::string getMSByTime2(double seconds) {
    return fmt::format("{:02}分{:02}秒", wholeUnits(seconds, MINUTE), secondHand(seconds));
}

std::string getMSByTime3(double seconds) {
    return fmt::format("{}分{}秒", wholeUnits(seconds, MINUTE), secondHand(seconds));
}

// Smaller units are dropped, not rounded: 7199 seconds show as "1小时".
std::string getTimeInShow(double seconds) {
    const auto [d, h, m, s] = getDHMSByTime(seconds);
    if (d > 0) return fmt::format("{}天", d);
    if (seconds >= HOUR) return fmt::format("{}小时", h);
    return m > 0 ? fmt::format("{}分钟", m) : numberText(s) + "秒";
}

std::string getRemainTime(double endTime, double serverTime) {
    const auto [d, h, m, s] = getDHMSByTime(endTime - serverTime);
    return d > 0 ? fmt::format("{}天", d) : fmt::format("{}时{}分{}秒", h, m, numberText(s));
}

std::string getRemainTime2(double seconds) {
    const auto [d, h, m, s] = getDHMSByTime(seconds);
    return d > 0 ? fmt::format("{}天{}小时", d, h) : fmt::format("{}小时{}分{}秒", h, m, numberText(s));
}

std::string getRemainTime3(double seconds) {
    return twoLargestUnits(seconds, 2);
}

std::string getRemainTime4(double seconds) {
    return twoLargestUnits(seconds, 1);
}

// With skipZero a zero in the middle goes too, so 3605 seconds give "01时05秒". The seconds are
// written in any case, which keeps a zero duration from becoming an empty text.
std::string getFormatTimes(double seconds, bool skipZero) {
    const auto [d, h, m, s] = getDHMSByTime(seconds);
    return paddedPart(d, "天", skipZero) + paddedPart(h, "时", skipZero) + paddedPart(m, "分", skipZero) +
           paddedPart(toInt(s), "秒", false);
}

// The largest unit reached wins and is rounded down: 7199 seconds ago is "1小时前", and anything
// under a minute is "刚刚".
std::string getTimePassDesc(double time, double serverTime) {
    const double elapsed = serverTime - time;
    if (elapsed < 0) return "";
    if (elapsed >= DAY) return fmt::format("{}天前", wholeUnits(elapsed, DAY));
    if (elapsed >= HOUR) return fmt::format("{}小时前", wholeUnits(elapsed, HOUR));
    return elapsed >= MINUTE ? fmt::format("{}分前", wholeUnits(elapsed, MINUTE)) : "刚刚";
}

std::string timestampToDate(Stamp time) {
    return dateText(toDate(time));
}

std::string dateText(const Date& date) {
    return fmt::format("{}/{:02}/{:02}", date.year, date.month, date.day);
}

std::string timestampToDateTime(Stamp time, bool withSeconds) {
    const Date date = toDate(time);
    const std::string minute = fmt::format("{} {:02}:{:02}", dateText(date), date.hour, date.min);
    return withSeconds ? fmt::format("{}:{:02}", minute, date.sec) : minute;
}

std::string getTimeDesc(Stamp time) {
    const Date date = toDate(time);
    // Sunday has a name of its own instead of a numeral; the other days ask for 1 to 6, so
    // Wednesday, wday 4, asks for 3.
    const auto weekday = date.wday == SUNDAY ? "日" : Common::getChineseNum(date.wday - SUNDAY).value();
    return fmt::format("{}年{}月{}日 {:02}时{:02}分(星期{})", date.year, date.month, date.day, date.hour, date.min,
                       weekday);
}

}  // namespace Time
