/*
 * Makes the lights once, then lets update place and paint them. The orbit step moves each light
 * between the two parents that setParentNodes stores, while the glow step runs on a timer of its
 * own. The lights hang on those parents and not on this object's node, so visibility has to be
 * passed on to them.
 */
#include "zelgame/scene/components/render_objects/NeikungRo.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"

namespace {

/// From the id of an inner power to that of its lights.
constexpr int NEIKUNG_EFFECT_OFFSET = 50;
constexpr double ORBIT_TURN = 360;
/// The ground is seen at a slant.
constexpr double ORBIT_FLATTENING = 0.5;

// A new parent also starts the animation afresh. The early return keeps a light that stays in its
// half from restarting every frame.
void circleIn(EffectAnimationRo& light, Ptr<engine::Node> parent) {
    if (light.getParent() == parent) return;
    light.setParent(parent, RenderObjectConsts::ZOrders::Neikung);
    light.playAnimation(Directions::Up, true);
}

}  // namespace

NeikungRo::NeikungRo(int effectId) {
    for (int count = 0; count < EffectCount; ++count) {
        const auto light = makeRo<EffectAnimationRo>(effectId + NEIKUNG_EFFECT_OFFSET);
        if (!light) return;
        light->setReservedForRemove(true);
        _effects.push_back(light);
    }
}

void NeikungRo::setParentNodes(Ptr<engine::Node> front, Ptr<engine::Node> back) {
    _frontParent = front;
    _backParent = back;
    for (const auto& light : _effects) circleIn(*light, front);
}

void NeikungRo::setVisible(bool visible) {
    BaseRo::setVisible(visible);
    for (const auto& light : _effects) light->setVisible(visible);
}

void NeikungRo::update(double seconds) {
    orbit(seconds);
    glow(seconds);
}

void NeikungRo::orbit(double seconds) {
    // Wraps after one full turn, 360 / 80 = 4.5 seconds, so the angle does not jump.
    _currentTime = std::fmod(_currentTime + seconds, ORBIT_TURN / AngleSpeed);
    const double radius = _currentRadius + _currentOffset;
    _currentRadius = std::clamp(radius, RadiusMin, RadiusMax);
    // The radius changes per update, not per second. At 80 the next step gives 80.05, which is
    // clamped to 80 and turns the offset to -0.05, so the radius then shrinks until it meets 70.
    if (radius != _currentRadius) _currentOffset = -_currentOffset;

    const engine::Vec2 center = getOffset() + engine::Vec2(0, getHeight() + _mountOffset);
    // The angle runs down from 360. After 1 second the lights stand at 280, 40 and 160 degrees;
    // the last two lie between 0 and 180, so they go to the back parent.
    double angle = ORBIT_TURN - AngleSpeed * _currentTime;
    for (const auto& light : _effects) {
        angle = std::fmod(angle, ORBIT_TURN);
        light->setPosition(center + engine::Vec2(_currentRadius * CosSinUtil::cos(angle),
                                                 _currentRadius * CosSinUtil::sin(angle) * ORBIT_FLATTENING));
        const bool isFar = angle > 0 && angle < ORBIT_TURN / 2;
        circleIn(*light, isFar ? _backParent : _frontParent);
        angle += ORBIT_TURN / EffectCount;
    }
}

void NeikungRo::glow(double seconds) {
    _growCurrentTime += seconds;
    if (_growCurrentTime <= GlowInterval) return;
    if (!_growing) {
        _growing = true;
        return paint(Shader::SHADER_EFFECT_TYPE_HIGHLIGHT_2, engine::Color::black(), 0);
    }
    // Counts rises and falls since the interval ended. At 10.5 seconds it is 0.5 and the level
    // 0.5, at 11 the level peaks at 1, and at 12 it is 0 again. Past 6, after 16 seconds, the
    // plain look returns and the wait starts over.
    const double halves = (_growCurrentTime - GlowInterval) / GlowHalfTime;
    if (halves > GlowCounts * 2) {
        _growCurrentTime = 0;
        _growing = false;
        return paint(Shader::SHADER_EFFECT_TYPE_NONE, engine::Color::white(), engine::OPAQUE);
    }
    const double level = 1 - std::abs(std::fmod(halves, 2) - 1);
    paint(Shader::SHADER_EFFECT_TYPE_HIGHLIGHT_2, GlowColor, toInt(level * engine::OPAQUE));
}

void NeikungRo::paint(engine::Effect look, const engine::Color& color, int opacity) {
    for (const auto& light : _effects) {
        light->setEffect(look);
        light->getNode()->setColor(color);
        light->setOpacity(opacity);
    }
}
