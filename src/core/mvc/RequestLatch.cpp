/*
 * Times each key by the game's clock: taken at 100, it is held until just before 110, and then
 * `take` overwrites the old entry.
 */
#include "core/mvc/RequestLatch.h"

#include "core/GameMode.h"
#include "platform/base/Clock.h"

namespace {

double now() {
    return game().clock().unixSeconds();
}

}  // namespace

bool RequestLatches::take(std::int64_t key) {
    if (isHeld(key)) return false;
    _takenAt[key] = now();
    return true;
}

bool RequestLatches::isHeld(std::int64_t key) const {
    const auto found = _takenAt.find(key);
    return found != _takenAt.end() && now() - found->second < TIME_OUT;
}
