/*
 * Moves a position through one animation of a set and draws the frame it falls on. play() turns
 * updates on, each update adds the frames that have passed to `_progress`, and the frame number is
 * worked out from that when asked for. The animation is looked up late, so play() may come before
 * the set has loaded. Whatever changes the set or the index must also clear `_data`.
 */
#include "platform/engine/animation/AnimationNode.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/render/Renderer.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of what they should be.
constexpr double PROGRESS_TOLERANCE = 1e-9;

}  // namespace

void AnimationNode::switchTo(Shared<AnimationSet> set, int startIndex) {
    stop();
    _set = std::move(set);
    _index = startIndex;
    _data = nullptr;
    _progress = 0;
}

void AnimationNode::setFile(const std::string& path) {
    const auto sprite = path.empty() ? nullptr : CSpriteManager::get().borrow(path);
    if (!sprite) return switchTo(nullptr);
    const AnimationSource whole{.ranges = {{1, countOf(sprite->frames)}}, .frameDelay = DEFAULT_FRAME_DELAY};
    switchTo(makeShared<AnimationSet>(*sprite, whole));
}

Ptr<AnimationData> AnimationNode::getCurrentAnimationData() const {
    if (!_data && _set) _data = _set->getAnimationData(_index);
    return _data;
}

void AnimationNode::play(int index, bool repeats, Callback<> onEnd) {
    _index = index;
    _data = nullptr;
    _repeats = repeats;
    _onEnd = std::move(onEnd);
    _progress = 0;
    _isPaused = false;
    setUpdateEnabled(true);
}

void AnimationNode::stop() {
    _onEnd = nullptr;
    setUpdateEnabled(false);
}

int AnimationNode::getFrameNumber() const {
    const auto animation = getCurrentAnimationData();
    if (!animation) return 0;
    // The minimum keeps a finished play, whose progress has reached the count, on its last frame,
    // and gives 0 for an animation without frames.
    return std::min(toInt(_progress + 1 + PROGRESS_TOLERANCE), countOf(animation->getFrames()));
}

void AnimationNode::update(double seconds) {
    if (_isPaused) return;
    const auto animation = getCurrentAnimationData();
    if (!animation && _set && _set->getLoadState() == FrameAnimation::LOADING) return;
    const double count = animation ? countOf(animation->getFrames()) : 0;
    if (count > 0)
        _progress += ratioOr(seconds * _timeScale, _frameDelay.value_or(animation->getDelayPerUnit()), count);
    // Four frames end at 4, not at 3 where the last one begins, so that it gets its full time.
    // Without an animation the count is 0 and the pass ends at once.
    if (_progress + PROGRESS_TOLERANCE < count) return;
    if (!_repeats) return finish();

    // A listener may stop, pause or restart the node, so the progress wraps only if it still plays
    // and nobody has moved it. With 4 frames, 4.5 goes on at 0.5; an update that spans several
    // passes emits once.
    const double reached = _progress;
    passEnded.emit();
    if (count > 0 && isPlaying() && _progress == reached) _progress = std::fmod(reached + PROGRESS_TOLERANCE, count);
}

void AnimationNode::finish() {
    // Taken before stop(), which clears it, and called last, so that it can start another play
    // without stop() ending that one.
    const auto onEnd = _onEnd.take();
    stop();
    passEnded.emit();
    onEnd();
}

void AnimationNode::draw(Renderer& renderer, const DrawState& state) {
    const int number = getFrameNumber();
    if (number < 1) return;
    // getFrameNumber() has filled `_data`, since a number above 0 needs an animation.
    const AnimationFrame& frame = nth(_data->getFrames(), number);
    Rect target = frame.target;
    if (target.isEmpty()) return;
    // From x 10 and width 30 come -10 and -30: the quad runs from -10 to -40.
    if (_isFlippedX) target = {-target.x, target.y, -target.width, target.height};
    renderer.drawQuad(state, *frame.picture, target, frame.source);
}

}  // namespace engine
