#include "platform/engine/animation/AnimationData.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace engine {

void AnimationData::append(const std::vector<AnimationFrame>& frames, FrameRange range) {
    const int last = std::min(range.last, countOf(frames));
    for (int number = std::max(range.first, 1); number <= last; ++number) {
        const Rect target = _frames.emplace_back(nth(frames, number)).target;
        if (!target.isEmpty()) _bounds = _bounds.isEmpty() ? target : _bounds.united(target);
    }
}

std::vector<std::string> AnimationData::getFrameNames() const {
    std::vector<std::string> names;
    for (const auto& frame : _frames) names.push_back(fmt::format("{}_{}", frame.header, frame.number));
    return names;
}

void AnimationData::setDelayPerUnit(double seconds) {
    _frameDelay = seconds > 0 ? seconds : 0;
}

void AnimationData::setDuration(double seconds) {
    setDelayPerUnit(ratioOr(seconds, countOf(_frames), _frameDelay));
}

}  // namespace engine
