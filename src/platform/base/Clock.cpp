/*
 * Reads the standard library's steady and system clocks afresh at each call, as seconds with
 * fractions.
 */
#include "platform/base/Clock.h"

#include <chrono>

double SystemClock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::unixSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
