/*
 * Sets TZ and makes the C library read it again, both on the way in and on the way back.
 */
#include "common/TimeZone.h"

#include <cstdlib>
#include <ctime>

TimeZone::TimeZone(const char* zone) {
    // Copied, since setenv may invalidate the pointer from getenv.
    if (const char* was = std::getenv("TZ")) _was = was;
    ::setenv("TZ", zone, 1);
    ::tzset();
}

TimeZone::~TimeZone() {
    if (_was) {
        ::setenv("TZ", _was->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}
