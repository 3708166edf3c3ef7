#include "devserver/topics/world/World.h"

#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "schema/scene.h"

namespace dev {
namespace {

constexpr float WALK_TEST_STEP = 20;
constexpr int MOST_POINT_TRIES = 20;

/// The record as it is sent.
template <class Record>
Record describe(const Actor& actor, Record record) {
    record.id = actor.id;
    record.pos_x = actor.point().x;
    record.pos_y = actor.point().y;
    record.speed = static_cast<int>(actor.speed);
    record.hp = actor.hp;
    record.max_hp = actor.maxHp;
    return record;
}

}  // namespace

Actor& World::add(Actor actor) {
    if (actor.id.empty()) actor.id = newId();
    if (const auto earlier = find(actor.id)) remove(*earlier);
    const std::string id = actor.id;
    Actor& added = *(_actors[id] = std::make_unique<Actor>(std::move(actor)));
    const Ptr<const Session> own = added.session;
    if (const auto player = added.as<MapPlayerRecord>())
        broadcast(added.place(), SC_MAP_SEEPLAYER{describe(added, *player)}, own);
    if (const auto monster = added.as<MapMonsterRecord>())
        broadcast(added.place(), SC_MAP_SEEMONSTER{describe(added, *monster)});
    if (const auto pet = added.as<MapPetRecord>()) broadcast(added.place(), SC_MAP_SEEPET{describe(added, *pet)}, own);
    return added;
}

void World::remove(Actor& actor, bool isShown) {
    const Ptr<const Session> own = actor.session;
    if (isShown && actor.as<MapPlayerRecord>()) broadcast(actor.place(), SC_MAP_REMOVEPLAYER{actor.id}, own);
    if (isShown && actor.as<MapMonsterRecord>()) broadcast(actor.place(), SC_MAP_REMOVEMONSTER{actor.id});
    if (isShown && actor.as<MapPetRecord>()) broadcast(actor.place(), SC_MAP_REMOVEPET{actor.id}, own);
    retire(actor);
}

void World::retire(Actor& actor) {
    const bool isBot = actor.as<MapPlayerRecord>() && !actor.session;
    const std::string id = actor.id;
    actor.retire();
    if (isBot) botRemoved.emit(id);
}

void World::relocate(Actor& actor, Place place, Vec2 position) {
    const auto player = actor.as<MapPlayerRecord>();
    if (player) broadcast(actor.place(), SC_MAP_REMOVEPLAYER{actor.id});
    actor.mapId = place.mapId;
    actor.copy = place.copy;
    actor.position = position;
    actor.home = position;
    actor.goal.reset();
    if (player) broadcast(actor.place(), SC_MAP_SEEPLAYER{describe(actor, *player)});
}

void World::showMapTo(Session& session, Place place) {
    SC_MAP_SEEMONSTERLIST monsters;
    SC_MAP_SEEPLAYERLIST players;
    SC_MAP_SEEPETLIST pets;
    for (const auto actor : actorsOn(place)) {
        if (actor->session.get() == &session) continue;
        if (const auto monster = actor->as<MapMonsterRecord>()) monsters.list.push_back(describe(*actor, *monster));
        if (const auto player = actor->as<MapPlayerRecord>()) players.list.push_back(describe(*actor, *player));
        if (const auto pet = actor->as<MapPetRecord>()) pets.list.push_back(describe(*actor, *pet));
    }
    session.send(monsters);
    session.send(players);
    session.send(pets);
}

Ptr<Actor> World::find(const std::string& id) const {
    const auto actor = findIn(_actors, id);
    return actor && !(*actor)->isRetired() ? actor->get() : nullptr;
}

Ptr<Actor> World::petOf(const Session& session) const {
    const auto pet = findIn(_pets, session.character->id());
    return pet ? find(pet->id) : nullptr;
}

Ptr<const MapPetRecord> World::petRecordOf(const Session& session) const {
    return findIn(_pets, session.character->id());
}

std::vector<Ptr<Actor>> World::actorsOn(Place place) const {
    std::vector<Ptr<Actor>> actors;
    for (const auto& [id, actor] : _actors) {
        if (actor->place() == place && !actor->isRetired()) actors.emplace_back(actor);
    }
    return actors;
}

std::vector<Ptr<Session>> World::sessionsOn(Place place) const {
    auto sessions = _server.players();
    std::erase_if(sessions, [&](const auto session) {
        const auto actor = actorOf(*session);
        return !actor || actor->place() != place;
    });
    return sessions;
}

void World::update(double dt) {
    std::erase_if(_actors, [](const auto& entry) { return entry.second->isRetired(); });
    for (const auto& [id, actor] : _actors) {
        if (!actor->goal) continue;
        const Vec2 way = *actor->goal - actor->position;
        const auto stride = static_cast<float>(actor->speed * dt);
        actor->position =
            way.length() > stride ? actor->position + way.normalized() * stride : *std::exchange(actor->goal, {});
    }
}

bool World::isWayFree(int mapId, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    for (float done = way.length(); done > 0; done -= WALK_TEST_STEP) {
        if (!isWalkable(mapId, from + way.normalized() * done)) return false;
    }
    return true;
}

bool World::walk(Actor& actor, Vec2 goal) {
    if (!isWayFree(actor.mapId, actor.position, goal)) return false;
    actor.goal = goal;
    const std::vector<MapPoint> path{{toInt(goal.x), toInt(goal.y)}};
    if (actor.as<MapMonsterRecord>())
        broadcast(actor.place(), SC_MAP_MONSTERMOVE{{.mon_id = actor.id, .path_list = path}});
    if (actor.as<MapPlayerRecord>())
        broadcast(actor.place(), SC_MAP_PLAYERMOVE{.player_id = actor.id, .path_list = path});
    if (actor.as<MapPetRecord>()) broadcast(actor.place(), SC_MAP_PETMOVE{.pet_id = actor.id, .path_list = path});
    return true;
}

const MapGrid& World::gridOf(int mapId) {
    if (!_grids.contains(mapId))
        _grids[mapId] = loadMapGrid(_server.files(), ConfigManager::getScene(mapId)->resid).value();
    return _grids[mapId];
}

Ptr<const MapCell> World::cellAt(int mapId, Vec2 point) {
    const MapGrid& grid = gridOf(mapId);
    return grid.cell(ceilToInt(static_cast<double>(point.x) / grid.titleWidth),
                     ceilToInt(static_cast<double>(point.y) / grid.titleHeight));
}

Vec2 World::fromTable(int mapId, int x, int y) {
    return {x, y - gridOf(mapId).gridOffsetY()};
}

Vec2 World::entranceOf(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return fromTable(mapId, scene->enter_posx, scene->enter_posy);
}

bool World::isWalkable(int mapId, Vec2 point) {
    const auto cell = cellAt(mapId, point);
    return cell && cell->has(MAP_DRAW_TYPE_GROUP);
}

bool World::isSafe(int mapId, Vec2 point) {
    const auto cell = cellAt(mapId, point);
    return cell && cell->has(MAP_DRAW_TYPE_SAFE);
}

Vec2 World::randomPointNear(int mapId, Vec2 center, double radius) {
    for (int tries = 0; tries < MOST_POINT_TRIES; ++tries) {
        const Vec2 point =
            center + Vec2(_server.random().real(-radius, radius), _server.random().real(-radius, radius));
        if (isWalkable(mapId, point)) return point;
    }
    return center;
}

Vec2 World::randomPointNearWayTo(int mapId, Vec2 center, double radius, Vec2 goal) {
    for (int tries = 0; tries < MOST_POINT_TRIES; ++tries) {
        const Vec2 point = randomPointNear(mapId, center, radius);
        if (isWayFree(mapId, point, goal)) return point;
    }
    // Where no point near the centre sees the goal, the nearest to the centre on the straight way from the goal does.
    const Vec2 way = center - goal;
    for (float done = way.length(); done > 0; done -= WALK_TEST_STEP) {
        const Vec2 point = goal + way.normalized() * done;
        if (isWalkable(mapId, point) && isWayFree(mapId, point, goal)) return point;
    }
    return goal;
}

}  // namespace dev
