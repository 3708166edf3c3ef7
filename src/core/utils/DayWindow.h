// A window of the day written as "HH:MM#HH:MM", as schedules give it.
#pragma once

#include <string_view>

/// A clock time of a window; a part that does not read is 0.
struct DayTime {
    int hour = 0;
    int minute = 0;

    int minuteOfDay() const { return hour * 60 + minute; }
    int secondOfDay() const { return minuteOfDay() * 60; }
};

struct DayWindow {
    DayTime start;
    DayTime end;
};

/// Blanks anywhere are ignored; "24:00" as the end is the next midnight.
DayWindow parseDayWindow(std::string_view text);
