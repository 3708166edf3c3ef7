#include "devserver/topics/world/StrikingPlace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "core/managers/ConfigManager.h"
#include "schema/monster.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"

namespace dev {
namespace {

/// Within the reach by this much, so that a step the target takes meanwhile leaves it in reach.
constexpr float WITHIN_REACH = 10;
/// Nearer than their two bodies by this much, one stands in the other; up to it, a step's rounding.
constexpr float OVERLAP_LEEWAY = 8;
/// The places tried round the target, evenly spaced, when the one on the striker's side is taken.
constexpr int PLACES_ROUND = 12;

/// The farthest from the target's middle that one stands to strike it.
float farthestFor(float reach) {
    return std::max(0.0F, reach - WITHIN_REACH);
}

/// How far apart the two stand to strike: their bodies, or as near as the reach lets them.
float apartOf(const Actor& striker, const Actor& target, float reach) {
    return std::min(bodyOf(striker) + bodyOf(target), farthestFor(reach));
}

/// Where one of them stands: where its walk ends, or where it is.
Vec2 standingOf(const Actor& actor) {
    if (!actor.route.empty()) return actor.route.back();
    return actor.goal.value_or(actor.position);
}

struct Body {
    Vec2 at;
    float radius;
};

/// The bodies that a striker keeps out of: the other players, bots and monsters of its place, alive, where they stand
/// or where they go. A companion follows its master about and makes room by itself.
std::vector<Body> othersAbout(const World& world, const Actor& striker, const Actor& target, bool whereTheyGo) {
    std::vector<Body> others;
    for (const auto actor : world.actorsOn(striker.place())) {
        if (actor.get() == &striker || actor.get() == &target || !actor->isAlive() || actor->as<MapPetRecord>())
            continue;
        others.push_back({whereTheyGo ? standingOf(*actor) : actor->position, bodyOf(*actor)});
    }
    return others;
}

/// How much room the striker would have there: its least gap to the others' bodies, below 0 inside one.
float roomAt(Vec2 place, float body, const std::vector<Body>& others) {
    float room = std::numeric_limits<float>::max();
    for (const Body& other : others) room = std::min(room, place.distance(other.at) - body - other.radius);
    return room;
}

Vec2 turned(Vec2 way, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {way.x * cosine - way.y * sine, way.x * sine + way.y * cosine};
}

/// The places round the target in the order they are tried, in steps of the ring from the first: those beside the
/// target before those above or below it, where the nearer figure would hide the farther, and of those on one level
/// the ones on the first's side first.
constexpr int RING_ORDER[PLACES_ROUND] = {0, 1, -1, 6, 5, -5, 2, -2, 4, -4, 3, -3};

/// From `first` (seen from the target's middle) round the target, at its distance and then from `apart` to
/// `farthest`, the first walkable place with room for the striker; else the roomiest walkable one; none where nothing
/// round it is walkable.
std::optional<Vec2> placeWithRoom(World& world, const Actor& striker, const Actor& target, Vec2 first, float apart,
                                  float farthest) {
    const std::vector<Body> others = othersAbout(world, striker, target, true);
    const float body = bodyOf(striker);
    const Vec2 side = first.length() > 0 ? first.normalized() : Vec2{1, 0};
    std::optional<Vec2> roomiest;
    float mostRoom = std::numeric_limits<float>::lowest();
    for (const float distance : {first.length(), apart, (apart + farthest) / 2, farthest}) {
        for (const int step : RING_ORDER) {
            const float radians = static_cast<float>(step) * 2 * std::numbers::pi_v<float> / PLACES_ROUND;
            const Vec2 place = target.position + turned(side * distance, radians);
            if (!world.isWalkable(target.mapId, place)) continue;
            const float room = roomAt(place, body, others);
            if (room >= 0) return place;
            if (room > mostRoom) {
                roomiest = place;
                mostRoom = room;
            }
        }
    }
    return roomiest;
}

}  // namespace

float bodyOf(const Actor& actor) {
    const auto monster = actor.as<MapMonsterRecord>();
    const auto row = monster ? conf(table::monster).find(monster->tid) : nullptr;
    const auto player = actor.as<MapPlayerRecord>();
    const bool rides = player && player->ride != 0 && player->ride_status == static_cast<int>(MountStates::Up);
    const double volume = row ? row->volume : rides ? ObjectConsts::RiderVolume : ObjectConsts::PlayerVolume;
    return static_cast<float>(volume * BattleConsts::GRID_LENGTH);
}

bool standsToStrike(const World& world, const Actor& striker, const Actor& target, float reach) {
    const float distance = striker.position.distance(target.position);
    if (distance >= reach || distance < apartOf(striker, target, reach) - OVERLAP_LEEWAY) return false;
    return roomAt(striker.position, bodyOf(striker), othersAbout(world, striker, target, false)) >= -OVERLAP_LEEWAY;
}

Vec2 strikingPlace(World& world, const Actor& striker, const Actor& target, float reach, Spread spread) {
    const float nearest = farthestFor(reach);
    const float apart = apartOf(striker, target, reach);
    const float scatter = (nearest - apart) / 2;
    const Vec2 drawn =
        spread == Spread::Drawn ? world.randomPointNear(target.mapId, target.position, scatter) : target.position;
    // Beside the target on the striker's side, left or right: figures stand clear of each other side by side, where
    // one below another covers him.
    const Vec2 side{striker.position.x < target.position.x ? -1.0F : 1.0F, 0};
    const Vec2 way = side * (apart + scatter) + (drawn - target.position);
    const Vec2 first = (way.length() > 0 ? way.normalized() : side) * std::clamp(way.length(), apart, nearest);
    if (const auto place = placeWithRoom(world, striker, target, first, apart, nearest)) return *place;
    const Vec2 straight = target.position + side * apart;
    return world.isWalkable(target.mapId, straight) ? straight : drawn;
}

bool walksOnToStrike(World& world, Actor& striker, const Actor& target, float reach, Spread spread) {
    if (!striker.goal) return false;
    if (standsToStrike(world, striker, target, reach)) {
        world.walk(striker, striker.position);
        return false;
    }
    if (standingOf(striker).distance(target.position) < farthestFor(reach)) return true;
    return world.walk(striker, strikingPlace(world, striker, target, reach, spread));
}

}  // namespace dev
