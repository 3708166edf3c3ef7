/*
 * Draws all the random points when a shake begins, then moves the scene layer on every scheduled
 * update until the points are used up. `update` alone ends a run: it puts the layer back to zero,
 * stops the updates and reports completion.
 */
#include "zelgame/scene/view/skill/templates/SkillTP_Shake.h"

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"

namespace {

constexpr int PHASES_PER_SHAKE = 3;

// Each axis draws its own size and sign, so neither offset is smaller than `range1`.
engine::Vec2 getRandomShakePoint(const Shake& shake) {
    Random& random = game().random();
    const auto draw = [&] {
        const int amplitude = random.between(shake.range1, shake.range2);
        return random.chance(0.5) ? -amplitude : amplitude;
    };
    return {draw(), draw()};
}

/// Runs from 0 over 1 and -1 back to 0.
double swingAt(double phase) {
    // The point is reached at 1, its mirror image at 2 and rest at 3; 1.5 gives 0 and 2.5 gives
    // -0.5.
    if (phase < 1) return phase;
    return phase < 2 ? 1 - 2 * (phase - 1) : phase - PHASES_PER_SHAKE;
}

}  // namespace

void SkillTP_Shake::play(Shake shake, double phaseTime, Callback<> onComplete) {
    // The `onComplete` of an ignored call is never called.
    if (_isPlaying) return;
    _isPlaying = true;
    _shakeTime = phaseTime;
    _currentTime = 0;
    _completeCallback = std::move(onComplete);
    _shakePoints.clear();
    for (int count = 0; count < shake.times && phaseTime > 0; ++count)
        _shakePoints.push_back(getRandomShakePoint(shake));
    game().director().scheduler().schedule({_updates, [this](double dt) { update(dt); }});
}

void SkillTP_Shake::update(double dt) {
    _currentTime += dt;
    const double phases = ratioOr(_currentTime, _shakeTime);
    // With phases of 0.05 seconds, 0.4 seconds make 8 phases: two points are done and the third is
    // at phase 2, its mirror image.
    const int passed = floorToInt(phases / PHASES_PER_SHAKE);
    Layer& layer = game().scene().sceneLayer;
    if (passed < countOf(_shakePoints)) {
        const auto offset = _shakePoints.at(passed) * static_cast<float>(swingAt(phases - passed * PHASES_PER_SHAKE));
        return layer.setOffset(offset.x, offset.y);
    }
    layer.setOffset(0, 0);
    _updates.dropCallbacks();
    // Cleared before the callback runs, so that the callback can start the next shake.
    _isPlaying = false;
    _completeCallback.take()();
}
