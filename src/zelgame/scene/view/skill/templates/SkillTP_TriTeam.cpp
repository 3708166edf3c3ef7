/*
 * Builds all effects hidden, then runs one clock from which each line starts at its own delay.
 * `play` rewinds the clock, `update` starts and fades the lines, and `getTotalTime` decides when
 * the whole is over.
 */
#include "zelgame/scene/view/skill/templates/SkillTP_TriTeam.h"

#include <algorithm>

#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"

SkillTP_TriTeam::SkillTP_TriTeam(const Params& params) : _lastTime(params.lastTime) {
    for (const Line& line : params.lines) {
        ShownLine& shown = _lines.emplace_back(ShownLine{.delay = line.delay});
        for (const engine::Vec2 point : line.points) {
            const auto effect = makeRo<EffectAnimationRo>(params.effectID);
            // An unknown effect is left out, so a line may hold fewer effects than points, or
            // none.
            if (!effect) continue;
            effect->setParent(getNode());
            effect->setPosition(point);
            effect->setVisible(false);
            effect->setScale(params.effectScale);
            shown.effects.push_back(effect);
        }
    }
    if (params.isRotated) setEffectRotation(90);
}

// The latest start plus the longest showing. Delays of 0 and 0.4 with a `lastTime` of 1 and an
// effect of 0.6 seconds give 1.4. The front effect speaks for its line, since all share one id.
double SkillTP_TriTeam::getTotalTime() const {
    double length = _lastTime.value_or(0);
    double lastStart = 0;
    for (const ShownLine& line : _lines) {
        if (!line.effects.empty()) length = std::max(length, line.effects.front()->getTotalTime());
        lastStart = std::max(lastStart, line.delay);
    }
    return lastStart + length;
}

void SkillTP_TriTeam::setEffectRotation(float degrees) {
    for (const ShownLine& line : _lines) {
        for (const auto& effect : line.effects) effect->getNode()->setRotation(degrees);
    }
}

void SkillTP_TriTeam::play(Callback<> onComplete) {
    // Restarting drops a running play without calling its callback, which the next line replaces.
    reset();
    _completeCallback = std::move(onComplete);
    game().director().scheduler().schedule({_updates, [this](double dt) { update(dt); }});
}

void SkillTP_TriTeam::reset() {
    _updates.dropCallbacks();
    _currentTime = 0;
    for (ShownLine& line : _lines) line.playTime.reset();
}

void SkillTP_TriTeam::update(double dt) {
    // Ends the updates of a destroyed object without reporting completion.
    if (isDestroyed()) return reset();
    _currentTime += dt;
    if (_currentTime >= getTotalTime()) {
        // Stopped first, so that the callback can call `play` again.
        _updates.dropCallbacks();
        return _completeCallback.take()();
    }
    for (ShownLine& line : _lines) {
        if (!line.playTime && line.delay <= _currentTime) startLine(line);
        if (!line.playTime || !_lastTime) continue;
        // Half a second into a `_lastTime` of 2, 0.75 is left. An early line runs out while later
        // ones still play, so the value is held at 0.
        const double left = std::max(0.0, 1 - ratioOr(_currentTime - *line.playTime, *_lastTime, 1));
        for (const auto& effect : line.effects) effect->setOpacity(floorToInt(engine::OPAQUE * left));
    }
}

void SkillTP_TriTeam::startLine(ShownLine& line) {
    line.playTime = _currentTime;
    // A `Ptr` and not the `Shared`, so that an effect's own callback does not keep it alive.
    for (const Ptr<EffectAnimationRo> effect : line.effects) {
        effect->setVisible(true);
        // An earlier play may have faded it to nothing.
        effect->setOpacity(engine::OPAQUE);
        effect->playAnimation(Directions::Up, _lastTime.has_value(),
                              {*effect, [effect] { effect->setVisible(false); }});
    }
}
