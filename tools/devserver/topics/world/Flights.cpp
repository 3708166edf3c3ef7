#include "devserver/topics/world/Flights.h"

#include <algorithm>
#include <cmath>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/growth/Talents.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/minimap.h"
#include "texts/scene_control.h"
#include "texts/task.h"
#include "zelgame/scene/model/consts/MapConsts.h"

namespace dev {
namespace {

constexpr int FLIGHT_GRANTED = 1;
constexpr int FLY_SHOES = 10034;
/// What a pair of shoes costs in gold, or in bound gold.
constexpr std::int64_t FLIGHT_PRICE = 2;

constexpr int RETURN_COOLDOWN = 10;

bool isOpenMap(const SceneRow& scene) {
    return scene.type == MapConsts::MAP_TYPE_NORMAL || scene.type == MapConsts::MAP_TYPE_SAFE;
}

/// Why the player may not leave where he stands for another map by shoes or by the return home: both take off only
/// from a map that allows shoes, other than the battle map, from no copy and not while he escorts.
std::optional<int> departureRefusal(Server& server, Session& session, const Actor& player, int notFromHere) {
    if (server.topic<Escorts>().isEscorting(*session.character)) return text::NotWhileEscorting;
    const auto from = ConfigManager::getScene(player.mapId);
    const bool takesOff = from && from->is_shoes != 0 && from->id != MapConsts::BattleMapID && player.copy == 0;
    if (!takesOff) return notFromHere;
    return std::nullopt;
}

}  // namespace

bool isOpenWorldMap(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return scene && isOpenMap(*scene);
}

std::optional<int> flightRefusal(Server& server, Session& session, const Actor& player, const SceneRow& to) {
    if (const auto refusal = departureRefusal(server, session, player, text::NoFlyingOnThisMap)) return refusal;
    if (to.id == player.mapId) return std::nullopt;
    if (to.is_shoes == 0 || !isOpenMap(to)) return text::NoFlyingOnThisMap;
    if (baseData(session).level < to.min_level) return text::MapNeedsLevel;
    return std::nullopt;
}

Flights::Flights(Server& server) : Topic(server), _world(server.topic<World>()) {
    server.on(this, &Flights::onFly);
    server.on(this, &Flights::onReturn);
}

// A refused flight answers 0 as well, so that the map window closes as after any answer.
void Flights::onFly(Session& session, const CS_MAP_FLYMAP& request) {
    const auto player = _world.actorOf(session);
    const auto to = ConfigManager::getScene(request.map_id);
    if (!player || !player->isAlive() || !to) return session.send(SC_MAP_FLYMAP{});
    const auto objection = flightRefusal(_server, session, *player, *to);
    if (objection) session.refuse(CS_MAP_FLYMAP::ID, *objection, {std::to_string(to->min_level)});
    if (objection || !payFare(session, request.use_gold != 0)) return session.send(SC_MAP_FLYMAP{});
    Vec2 place(request.x, request.y);
    if (!_world.isWalkable(request.map_id, place)) place = _world.entranceOf(request.map_id);
    session.send(SC_MAP_FLYMAP{FLIGHT_GRANTED, static_cast<int>(place.x), static_cast<int>(place.y)});
    _world.changeMap(session, request.map_id, place);
}

// The cooldown that the answer tells is held here too. A return refused, or asked within the cooldown, is answered
// with what is left of it, 0 when none, so that the client counts the cooldown that runs and not the one that it set
// itself on asking.
void Flights::onReturn(Session& session, const CS_MAP_RETURN&) {
    double& last = _returns[session.character->id()];
    const double left = last > 0 ? last + RETURN_COOLDOWN - _server.now() : 0;
    const auto player = _world.actorOf(session);
    const auto refusal = player ? departureRefusal(_server, session, *player, text::NoReturnFromThisMap) : std::nullopt;
    if (refusal) session.refuse(CS_MAP_RETURN::ID, *refusal);
    if (!player || !player->isAlive() || refusal || left > 0)
        return session.send(SC_MAP_RETURN{std::max(0, static_cast<int>(std::ceil(left)))});
    last = _server.now();
    session.send(SC_MAP_RETURN{RETURN_COOLDOWN});
    _world.changeMap(session, World::HOME_MAP, _world.entranceOf(World::HOME_MAP));
}

bool Flights::payFare(Session& session, bool withGold) {
    Character& character = *session.character;
    if (Talents::fliesFree(character) || _server.topic<Recharge>().vipLevel(character) >= 1) return true;
    if (!withGold) {
        if (_server.topic<Bag>().take(session, FLY_SHOES, 1)) return true;
        session.refuse(CS_MAP_FLYMAP::ID, text::NotEnoughItems);
        return false;
    }
    Purse& purse = _server.topic<Purse>();
    const Purse::Price fare = purse.boundGoldOrGold(session, FLIGHT_PRICE);
    if (purse.spend(session, fare.attribute, fare.amount)) return true;
    session.refuse(CS_MAP_FLYMAP::ID, text::NotEnoughGold);
    return false;
}

}  // namespace dev
