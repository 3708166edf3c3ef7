/*
 * Keeps a list of labels with their target times and rewrites them together when the clock moves
 * on. The text comes from the owner's format or, without one, from Time::getRemainTime4.
 */
#include "zelgame/areaWar/view/AreaWarTick.h"

#include <algorithm>

#include "core/utils/Time.h"
#include "platform/ui/TextWidget.h"

namespace {

constexpr double TICK_SECONDS = 0.5;

}  // namespace

void AreaWarTick::reset() {
    // The format survives a reset, so an owner that needs another one must set it again.
    _entries.clear();
    _lastTick = 0;
}

void AreaWarTick::add(Ptr<zel::TextWidget> label, std::string suffix, std::int64_t target) {
    _entries.push_back({label, std::move(suffix), target});
}

std::int64_t AreaWarTick::remaining(std::int64_t target, std::int64_t now) {
    return std::max<std::int64_t>(0, target - now);
}

bool AreaWarTick::update(std::int64_t now) {
    if (static_cast<double>(now - _lastTick) <= TICK_SECONDS) return false;
    _lastTick = now;
    for (const Entry& entry : _entries) {
        const std::int64_t left = remaining(entry.target, now);
        const std::string time = _format ? _format(left) : Time::getRemainTime4(static_cast<double>(left));
        entry.label->setText(time + entry.suffix);
    }
    return true;
}
