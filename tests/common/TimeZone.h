// The machine's time zone for one test, and back to what it was after it.
#pragma once

#include <optional>
#include <string>

class TimeZone {
public:
    explicit TimeZone(const char* zone);
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone();

private:
    std::optional<std::string> _was;
};
