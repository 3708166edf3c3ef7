/*
 * Moves and fades the stars frame by frame: enter builds them displaced and transparent, step
 * advances them while running, and reEnter and goOut turn the direction without placing them anew.
 * stepIn and stepOut report whether their star moved on, and step ends the run only when none did.
 * All stars draw on one speed, so on the way in their order matters.
 */
#include "zelgame/pet/view/star/StarPulseMotion.h"

#include <cmath>

namespace {

constexpr float REACH = 100;
constexpr float STEPS = 5;
constexpr float FADE_IN = 0.1F;
constexpr float FADE_OUT = 0.05F;
constexpr double START_SPEED = 2;
constexpr double SPEED_DROP = 0.3;
constexpr double LOWEST_SPEED = 0.1;

/// Whether `next` lies short of `limit` (or on it, when inclusive) seen in the direction of `offset`: on x, or on y
/// for a star displaced straight up or down.
bool keepsShort(engine::Vec2 offset, engine::Vec2 next, engine::Vec2 limit, bool inclusive) {
    const bool onX = offset.x != 0;
    const float direction = onX ? offset.x : offset.y;
    const float value = onX ? next.x : next.y;
    const float bound = onX ? limit.x : limit.y;
    if (inclusive) return direction > 0 ? value >= bound : value <= bound;
    return direction > 0 ? value < bound : value > bound;
}

}  // namespace

// The larger part of the result is REACH, along the line from the centre. For a star at (50, 100)
// from it, the first try (100, 200) is too high and becomes (50, 100). With no difference on x the
// star goes straight along y, towards positive y if it stands on the centre itself.
engine::Vec2 StarPulseMotion::displacement(engine::Vec2 from, engine::Vec2 centre) {
    const float dx = from.x - centre.x;
    const float dy = from.y - centre.y;
    if (dx == 0) return {0.0F, dy < 0 ? -REACH : REACH};
    const float slope = dy / dx;
    const float sign = dx > 0 ? 1.0F : -1.0F;
    float offsetX = sign * REACH;
    float offsetY = offsetX * slope;
    if (std::fabs(offsetY) > REACH) {
        offsetX = sign * REACH / std::fabs(slope);
        offsetY = offsetX * slope;
    }
    return {offsetX, offsetY};
}

void StarPulseMotion::enter(std::vector<engine::Vec2> homes, const std::vector<engine::Vec2>& clickParts) {
    _stars.clear();
    _isRunning = false;
    // Lists that are empty or differ in length leave no stars and nothing running.
    if (homes.empty() || clickParts.size() != homes.size()) return;
    const engine::Vec2 centre = clickParts.back();
    for (std::size_t i = 0; i < homes.size(); ++i) {
        const bool isCentre = i + 1 == homes.size();
        const engine::Vec2 offset = isCentre ? engine::Vec2{} : displacement(clickParts.at(i), centre);
        _stars.push_back({homes.at(i), offset, homes.at(i) + offset, 0});
    }
    _frame = 0;
    _speed = START_SPEED;
    _isComingIn = true;
    _isRunning = true;
}

void StarPulseMotion::reEnter() {
    _speed = START_SPEED;
    _isComingIn = true;
    _isRunning = true;
}

void StarPulseMotion::goOut() {
    _isComingIn = false;
    _isRunning = true;
}

bool StarPulseMotion::stepIn(Star& star) {
    // The drop is per star, not per frame: from 2, successive calls use 1.7, 1.4, 1.1, 0.8, 0.5
    // and 0.2, and the next falls below the lowest and restarts at 1. A star already home still
    // uses up its drop.
    _speed -= SPEED_DROP;
    if (_speed < LOWEST_SPEED) _speed = 1;
    const engine::Vec2 step = star.offset / STEPS * static_cast<float>(_speed);
    const engine::Vec2 next = star.position - step;
    if (star.offset != engine::Vec2{} && keepsShort(star.offset, next, star.home, true)) {
        star.position = next;
        return true;
    }
    // A step that would pass home ends exactly on it.
    star.position = star.home;
    return false;
}

bool StarPulseMotion::stepOut(Star& star) {
    const engine::Vec2 target = star.home + star.offset;
    // From home, an offset of 100 gives 20, 40, 60 and 80; the fifth step is set on the target and
    // reports no movement.
    const engine::Vec2 next = star.position + star.offset / STEPS;
    if (star.offset != engine::Vec2{} && keepsShort(star.offset, next, target, false)) {
        star.position = next;
        return true;
    }
    star.position = target;
    return false;
}

StarPulseMotion::Frame StarPulseMotion::step() {
    Frame result;
    if (!_isRunning) return result;
    ++_frame;
    bool moved = false;
    bool opaque = false;
    const int count = starCount();
    for (int id = 1; id <= count; ++id) {
        Star& current = _stars.at(id - 1);
        const bool isCentre = id == count;
        if (_isComingIn) {
            current.opacity += FADE_IN;
            if (current.opacity > 1) {
                current.opacity = 1;
                opaque = true;
            }
            // The step stands before the "or", since an earlier star's movement would otherwise
            // skip it.
            if (!isCentre) moved = stepIn(current) || moved;
        } else if (current.opacity > 0) {
            current.opacity -= FADE_OUT;
            if (!isCentre) moved = stepOut(current) || moved;
        }
    }
    // Judged once every star has stepped, so that none is left short of where it goes.
    if (!moved && _frame > count && (opaque || !_isComingIn)) {
        // By now the frame count has passed the star count, so an entry has handed out every
        // star's effect. Going out waits for the movement alone, not for the opacity.
        _isRunning = false;
        result.hasGoneOut = !_isComingIn;
    }
    if (_isComingIn && _frame <= count) result.effectStar = _frame;
    return result;
}
