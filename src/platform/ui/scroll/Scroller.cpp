/*
 * Moves one offset along an axis as a state machine: a drag, a glide after release or a timed run
 * to a target, each of which ends at rest. Fingers feed dragBy, and update, called with the
 * seconds passed, advances the movement and gathers the samples from which release takes its
 * speed. Drags and timed runs share _start and _elapsed, so beginning one overwrites the other's.
 */
#include "platform/ui/scroll/Scroller.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

/// The share of a pull beyond an end that shows.
constexpr float END_RESISTANCE = 0.35F;
/// The speed of a fling falls to 1/e in this time.
constexpr float GLIDE_SECONDS = 0.33F;
constexpr float GLIDE_SECONDS_BEYOND_END = 0.02F;
constexpr float REST_SPEED = 20;
constexpr float TOP_SPEED = 6000;
constexpr float PAGE_TURN_SPEED = 300;
/// The speed at release is that of the finger's last moments.
constexpr float SAMPLE_SECONDS = 0.1F;
constexpr float SETTLE_SECONDS = 0.3F;
constexpr float NUDGE_SECONDS = 0.15F;

}  // namespace

float Scroller::destination() const {
    return _motion == Motion::Timed ? _target : clamped(_offset);
}

// A timed run is given a new target and carries on; at rest the offset moves at once. A drag or
// glide keeps its offset until it is released or runs out.
void Scroller::setLimit(float limit) {
    _limit = std::max(0.0F, limit);
    _target = clamped(_target);
    if (_motion == Motion::Rest) _offset = clamped(_offset);
}

void Scroller::setSnap(Snap snap, float step) {
    // snapped and nudge divide by the step, so snapping is off unless it is above zero.
    _snap = step > 0 ? snap : Snap::None;
    _step = step;
}

void Scroller::grab() {
    _motion = Motion::Drag;
    _start = _offset;
    _elapsed = 0;
    // The inverse of dragBy, so that catching a view beyond its end does not make it jump: with a
    // limit of 100, an offset of 135 gives a pull of 200, which dragBy turns back into 135.
    _pull = clamped(_offset) + (_offset - clamped(_offset)) / END_RESISTANCE;
    _samples = {{0, _pull}};
}

void Scroller::dragBy(float distance) {
    if (!isDragged()) grab();
    _pull = _bounces ? _pull + distance : clamped(_pull + distance);
    _offset = clamped(_pull) + (_pull - clamped(_pull)) * END_RESISTANCE;
}

void Scroller::release() {
    if (!isDragged()) return;
    _velocity = releaseVelocity();
    if (_snap == Snap::Page) {
        scrollTo(pageAfterRelease(_velocity), SETTLE_SECONDS);
    } else if (_snap == Snap::Nearest) {
        // Speed times decay time is the whole way a free glide would go: 600 gives 198 further.
        scrollTo(snapped(_offset + _velocity * GLIDE_SECONDS), SETTLE_SECONDS);
    } else if (_offset != clamped(_offset)) {
        // scrollTo clamps its target, so this leads back to the nearer end.
        scrollTo(_offset, SETTLE_SECONDS);
    } else {
        _motion = Motion::Glide;
    }
}

void Scroller::jumpTo(float offset) {
    _motion = Motion::Rest;
    _offset = clamped(offset);
}

void Scroller::scrollTo(float offset, float seconds) {
    _motion = Motion::Timed;
    _start = _offset;
    _target = clamped(offset);
    _elapsed = 0;
    _duration = seconds;
}

void Scroller::nudge(float distance) {
    if (isDragged() || distance == 0) return;
    if (_snap == Snap::None) return scrollTo(destination() + distance, NUDGE_SECONDS);
    // A page turns one at a time; items go by as many as the distance covers, one at least.
    const float steps = _snap == Snap::Page ? 1 : std::max(1.0F, std::round(std::abs(distance) / _step));
    // Counting from the destination lets quick turns add up. With a step of 100, a distance of 240
    // goes two steps and 30 still goes one.
    scrollTo(snapped(destination() + std::copysign(steps * _step, distance)), SETTLE_SECONDS);
}

bool Scroller::update(float seconds) {
    _elapsed += seconds;
    if (isDragged()) {
        std::erase_if(_samples, [this](const Sample& sample) { return sample.time < _elapsed - SAMPLE_SECONDS; });
        _samples.push_back({_elapsed, _pull});
    }
    const bool hasEnded =
        (_motion == Motion::Glide && glide(seconds)) || (_motion == Motion::Timed && approachTarget());
    if (hasEnded) _motion = Motion::Rest;
    return hasEnded;
}

float Scroller::clamped(float offset) const {
    return std::isnan(offset) ? 0 : std::clamp(offset, 0.0F, _limit);
}

float Scroller::snapped(float offset) const {
    // The last step may be a short one, and the end must stay in reach.
    const float onStep = std::round(offset / _step) * _step;
    // With a limit of 250 and a step of 100, 230 snaps to 250 but 220 to 200.
    return std::abs(_limit - offset) < std::abs(onStep - offset) ? _limit : onStep;
}

float Scroller::pageAfterRelease(float velocity) const {
    float page = snapped(_offset);
    if (velocity >= PAGE_TURN_SPEED) page = std::ceil(_offset / _step) * _step;
    if (velocity <= -PAGE_TURN_SPEED) page = std::floor(_offset / _step) * _step;
    // However far the drag went, the page stays within one step of where it began: from 200 with a
    // step of 100, a slow release at 430 rests at 300.
    return std::clamp(page, snapped(_start) - _step, snapped(_start) + _step);
}

float Scroller::releaseVelocity() const {
    const Sample& oldest = _samples.front();
    if (_elapsed <= oldest.time) return 0;
    return std::clamp((_pull - oldest.pull) / (_elapsed - oldest.time), -TOP_SPEED, TOP_SPEED);
}

bool Scroller::glide(float seconds) {
    const float decayTime = _offset == clamped(_offset) ? GLIDE_SECONDS : GLIDE_SECONDS_BEYOND_END;
    const float kept = std::exp(-seconds / decayTime);
    // The exact sum of a decaying speed, so the way covered does not hang on the frame rate while
    // the decay time stays the same.
    _offset += _velocity * decayTime * (1 - kept);
    _velocity *= kept;

    const bool isBeyondEnd = _offset != clamped(_offset);
    if (isBeyondEnd && !_bounces) {
        _offset = clamped(_offset);
        return true;
    }
    if (std::abs(_velocity) >= REST_SPEED) return false;
    if (isBeyondEnd) scrollTo(_offset, SETTLE_SECONDS);
    // Beyond an end the glide has just become a timed run; returning true would make update put it
    // to rest there.
    return !isBeyondEnd;
}

bool Scroller::approachTarget() {
    const float left = _elapsed >= _duration ? 0 : 1 - _elapsed / _duration;
    // Fast at first, then slowing: at half the time an eighth of the way is left.
    _offset = _target + (_start - _target) * left * left * left;
    return left == 0;
}

}  // namespace zel
