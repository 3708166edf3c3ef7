#include "platform/engine/animation/AnimationData.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace engine {

void AnimationData::append(const std::vector<AnimationFrame>& frames, FrameRange range) {
    _visibleBounds.reset();
    const int last = std::min(range.last, countOf(frames));
    for (int number = std::max(range.first, 1); number <= last; ++number) {
        const Rect target = _frames.emplace_back(nth(frames, number)).target;
        if (!target.isEmpty()) _bounds = _bounds.isEmpty() ? target : _bounds.united(target);
    }
}

namespace {

/// As opaque as a pixel must be to count as drawn, rather than as a shadow's or a glow's fringe.
constexpr float VISIBLE_ALPHA = 0.5F;

/// What the frame draws at least half opaque, where it is drawn; the whole frame if its pixels cannot be read.
Rect visibleTargetOf(const AnimationFrame& frame) {
    if (!frame.picture || frame.source.isEmpty() || frame.target.isEmpty()) return frame.target;
    Texture& picture = *frame.picture;
    const int left = toInt(frame.source.x), top = toInt(frame.source.y);
    const int width = toInt(frame.source.width), height = toInt(frame.source.height);
    int firstX = width, lastX = -1, firstY = height, lastY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (picture.getPixel(left + x, top + y).a < VISIBLE_ALPHA) continue;
            firstX = std::min(firstX, x);
            lastX = std::max(lastX, x);
            firstY = std::min(firstY, y);
            lastY = std::max(lastY, y);
        }
    }
    if (lastX < 0) return frame.target;
    // The source counts rows from its top, the target from its bottom.
    const float scaleX = frame.target.width / frame.source.width;
    const float scaleY = frame.target.height / frame.source.height;
    return {frame.target.x + firstX * scaleX, frame.target.top() - (lastY + 1) * scaleY, (lastX + 1 - firstX) * scaleX,
            (lastY + 1 - firstY) * scaleY};
}

}  // namespace

Rect AnimationData::getVisibleBoundingBox() const {
    if (_visibleBounds) return *_visibleBounds;
    Rect bounds;
    for (const auto& frame : _frames) {
        const Rect visible = visibleTargetOf(frame);
        if (!visible.isEmpty()) bounds = bounds.isEmpty() ? visible : bounds.united(visible);
    }
    return *(_visibleBounds = bounds);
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
