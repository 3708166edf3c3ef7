// Day boundaries, dates and durations as text. Calendar fields are in the device's time zone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Time {

/// Whole seconds since 1970.
using Stamp = std::int64_t;

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    /// 1 is Sunday, 7 Saturday. Ignored by toStamp.
    int wday = 1;
};

Date toDate(Stamp time);
/// Fields out of range carry over: hour 24 is the next midnight, day 0 the last of the month before.
Stamp toStamp(const Date& date);
/// A time as strftime writes it, for example with "%H:%M".
std::string formatDate(const char* format, Stamp time);

Stamp getZeroTime(Stamp time);
Stamp getNextDayZeroTime(Stamp time);
/// The day that `time` falls on, counted from the day of `start`, which is day 1: each midnight begins the next.
int dayNumberSince(Stamp start, Stamp time);
/// That clock time on the day of `time`.
Stamp GetTudayTimeByTime(Stamp time, int hour = 0, int minute = 0, int second = 0);
bool IsSameDate(Stamp a, Stamp b);
/// Reads "20260107120000"; the clock time may be left out.
Stamp getTimeByString(std::string_view digits);

struct Duration {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
};

Duration getDHMSByTime(double seconds);

/// "100:00:00"
std::string getHMSByTime(double seconds);
/// "01:00:00", and "59:59" below an hour.
std::string getHMSByTime2(double seconds);
/// "60:00"
std::string getMSByTime(double seconds);
/// "01分05秒"
std::string getMSByTime2(double seconds);
/// "1分5秒"
std::string getMSByTime3(double seconds);
/// The largest unit alone: "3小时".
std::string getTimeInShow(double seconds);
/// "2天", and "0时1分30秒" below a day.
std::string getRemainTime(double endTime, double serverTime);
/// "2天3小时", and "0小时1分30秒" below a day.
std::string getRemainTime2(double seconds);
/// The two largest units: "01时01分".
std::string getRemainTime3(double seconds);
/// The two largest units, the first unpadded: "1时01分".
std::string getRemainTime4(double seconds);
/// "0天0时01分05秒"
std::string getFormatTimes(double seconds, bool skipZero = false);
/// "5分前"; empty for a time in the future.
std::string getTimePassDesc(double time, double serverTime);

// The one way the player's texts write a day and a moment, whatever window shows them.
/// "2026/01/07"
std::string timestampToDate(Stamp time);
/// "2026/01/07", the fields as they stand.
std::string dateText(const Date& date);
/// "2026/01/07 09:05", or "2026/01/07 09:05:03" with the seconds.
std::string timestampToDateTime(Stamp time, bool withSeconds = false);
/// "2026年1月7日 09时05分(星期三)"
std::string getTimeDesc(Stamp time);

}  // namespace Time
