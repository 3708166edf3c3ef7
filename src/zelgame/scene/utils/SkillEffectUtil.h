// The timing and the turning of skill effects. An effect that is aimed is drawn pointing up.
#pragma once

#include <optional>

#include "core/utils/Directions.h"
#include "platform/engine/math/Geometry.h"

class EffectAnimationRo;

namespace engine {
class Node;
}

namespace SkillEffectUtil {

/// The seconds from a cast to its hit; 0 is at once. With both points, a projectile's flight is part of it.
double getSkillHitDelayTime(int skillId, std::optional<engine::Vec2> from = {}, std::optional<engine::Vec2> to = {});

/// Clockwise from up.
constexpr float degreesOf(Directions direction) {
    return 45.0F * static_cast<float>(static_cast<int>(direction) - 1);
}

/// Along the ground, which is seen at a slant.
void directionEffect(engine::Node& node, Directions direction);
void point2PointEffect(engine::Node& node, engine::Vec2 from, engine::Vec2 to);
/// Makes a beam that long. One that has not loaded, or has no height, keeps its own length.
void stretchEffect(EffectAnimationRo& effect, double length);

}  // namespace SkillEffectUtil
