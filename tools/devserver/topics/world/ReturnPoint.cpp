/*
 * Keeps a map id and a point as three numbers on the session's character, and later reads them
 * back to make a single changeMap call.
 */
#include "devserver/topics/world/ReturnPoint.h"

#include "core/managers/ConfigManager.h"
#include "devserver/topics/world/World.h"
#include "schema/scene.h"

namespace dev {

ReturnPoint::ReturnPoint(const std::string& prefix)
    : _map(prefix + ".returnMap"), _x(prefix + ".returnX"), _y(prefix + ".returnY") {}

void ReturnPoint::remember(const World& world, Session& session, const Actor& player) const {
    const auto [mapId, point] = world.copyReturnOf(session).value_or(std::pair(player.mapId, player.position));
    Character& character = *session.character;
    character.number(_map) = mapId;
    // The fraction is dropped: a player standing at 130.7 is kept at 130.
    character.number(_x) = static_cast<std::int64_t>(point.x);
    character.number(_y) = static_cast<std::int64_t>(point.y);
}

void ReturnPoint::sendBack(World& world, Session& session, bool (*isBarred)(int mapId)) const {
    Character& character = *session.character;
    const auto mapId = static_cast<int>(character.number(_map));
    // A map of 0 means that no point is kept. The tests run in this order, so isBarred is called
    // only when one was given and never with 0.
    if (mapId == 0 || (isBarred && isBarred(mapId)) || !ConfigManager::getScene().find(mapId)) {
        return world.changeMap(session, World::HOME_MAP, world.entranceOf(World::HOME_MAP));
    }
    world.changeMap(session, mapId,
                    {static_cast<float>(character.number(_x)), static_cast<float>(character.number(_y))});
}

}  // namespace dev
