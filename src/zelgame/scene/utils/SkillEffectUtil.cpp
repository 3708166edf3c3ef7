/*
 * Works out when a skill's hit should show, and turns or stretches the nodes that draw it. The
 * time is the skill's first delay plus a share that depends on how the skill is played: fixed for
 * most kinds, by distance for those that fly. directionEffect reduces a direction to two points
 * and leaves the turning to point2PointEffect.
 */
#include "zelgame/scene/utils/SkillEffectUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/view/skill/SkillEffectDefines.h"

namespace {

/// The points come from the server, and HP must not wait long for a wrong one.
constexpr double MAX_SKILL_FLIGHT_TIME = 1.5;

/// From the start of a skill's play to the moment at which it looks as if it has struck.
double strikeTimeOf(const SkillRow& skill, double delay, double distance) {
    // At a speed of 600, a distance of 300 takes 0.5 seconds, while 3000 is cut from 5 to 1.5.
    const auto flightAt = [distance](double speed) { return std::min(distance / speed, MAX_SKILL_FLIGHT_TIME); };
    using enum SkillPlayType;
    switch (static_cast<SkillPlayType>(skill.skill_play_type)) {
        case ManSlash:
        case WomanSlash:
        case ManRays: return 0.45;
        case ManRain: return 0.75;
        case WomanRain: return 0.85;
        case WomanBurst:
        case Triangle: return 0.25;
        case IceSky: return SkillConsts::ICE_SKY_DEFINE::EXPLOSION_PLAY_TIME;
        case Sing: return skill.sing_time / 1000.0;
        case AtTarget:
        case AtCaster: return delay + 0.1;
        case FireScatter:
        case IceScatter:
        case Scatter:
        case Spikes:
        case FlameRings:
        case Storm: return 0.2;
        case Bolts:
        case Aimed:
        case Directed: return 0.1;
        case PetProjectile:
        case Projectile:
        case Homing:
        case Curving: return flightAt(BattleConsts::PET_SKILL_FLY_SPEED);
        // A leap uses the skill's own speed where one is listed, and the common leap speed
        // otherwise.
        case Leap: return flightAt(SkillConsts::SkillWithSpeed.valueOr(skill.id, SkillConsts::LEAP_SPEED));
        case Nothing: break;
    }
    // Also reached by a play type from the table that matches no case, which then adds no time.
    return 0;
}

}  // namespace

double SkillEffectUtil::getSkillHitDelayTime(int skillId, std::optional<engine::Vec2> from,
                                             std::optional<engine::Vec2> to) {
    const auto skill = ConfigManager::getSkill(skillId);
    if (!skill) return 0;
    // In milliseconds, and only the first entry counts: 500 followed by 800 gives 0.5 seconds.
    const double delay = skill->delay.empty() ? 0 : skill->delay.front() / 1000.0;
    // Without both points the distance is 0, so a projectile's flight adds nothing.
    return delay + strikeTimeOf(*skill, delay, from && to ? from->distance(*to) : 0);
}

void SkillEffectUtil::directionEffect(engine::Node& node, Directions direction) {
    constexpr double REACH = 100;
    // Only the angle is used, so the reach has no effect on the size of what is drawn.
    point2PointEffect(node, {}, Math::getSoDirPt({}, direction, REACH));
}

void SkillEffectUtil::point2PointEffect(engine::Node& node, engine::Vec2 from, engine::Vec2 to) {
    // x comes before y, which measures the angle from up instead of from the right: a target
    // straight above gives 0, one to the right 90. Two equal points give 0.
    node.setRotation(std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi_v<float>);
}

void SkillEffectUtil::stretchEffect(EffectAnimationRo& effect, double length) {
    const auto box = effect.getBoundingBox();
    // A negative length counts as 0. A length of 300 for a box 100 high gives a scale of 3; the
    // width is untouched.
    effect.getNode()->setScaleY(static_cast<float>(ratioOr(std::max(length, 0.0), box ? box->height : 0, 1)));
}
