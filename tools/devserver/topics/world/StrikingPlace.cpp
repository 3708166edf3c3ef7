#include "devserver/topics/world/StrikingPlace.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/monster.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"

namespace dev {
namespace {

/// Within the reach by this much, so that a step the target takes meanwhile leaves it in reach.
constexpr float WITHIN_REACH = 10;
/// Nearer than their two bodies by this much, one stands in the other; up to it, a step's rounding.
constexpr float OVERLAP_LEEWAY = 8;

/// How far apart the two stand to strike: their bodies, or as near as the reach lets them.
float apartOf(const Actor& striker, const Actor& target, float reach) {
    return std::min(bodyOf(striker) + bodyOf(target), std::max(0.0F, reach - WITHIN_REACH));
}

}  // namespace

float bodyOf(const Actor& actor) {
    const auto monster = actor.as<MapMonsterRecord>();
    const auto row = monster ? conf(table::monster).find(monster->tid) : nullptr;
    const int volume = row ? row->volume : ObjectConsts::PlayerVolume;
    return static_cast<float>(volume * BattleConsts::GRID_LENGTH);
}

bool standsToStrike(const Actor& striker, const Actor& target, float reach) {
    const float distance = striker.position.distance(target.position);
    return distance < reach && distance >= apartOf(striker, target, reach) - OVERLAP_LEEWAY;
}

Vec2 strikingPlace(World& world, const Actor& striker, const Actor& target, float reach) {
    const float nearest = std::max(0.0F, reach - WITHIN_REACH);
    const float apart = apartOf(striker, target, reach);
    const float spread = (nearest - apart) / 2;
    const Vec2 drawn = world.randomPointNear(target.mapId, target.position, spread);
    const Vec2 toward = striker.position - target.position;
    const Vec2 side = toward.length() > 0 ? toward.normalized() : Vec2{1, 0};
    const Vec2 way = side * (apart + spread) + (drawn - target.position);
    const float distance = std::clamp(way.length(), apart, nearest);
    const Vec2 place = target.position + (way.length() > 0 ? way.normalized() : side) * distance;
    if (world.isWalkable(target.mapId, place)) return place;
    const Vec2 straight = target.position + side * apart;
    return world.isWalkable(target.mapId, straight) ? straight : drawn;
}

}  // namespace dev
