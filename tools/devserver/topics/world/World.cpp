/*
 * Keeps the actors of all places, moves them and tells the sessions of the place what changed.
 * Adding, relocating and walking change an actor and broadcast it at once, while update carries it
 * along its goal and then the stops of its route. Removal takes two steps: a retired actor is
 * passed over by find and actorsOn from then on, but leaves the table only at the next update or
 * when its id is added again. Walkability, marks and routes all rest on map grids that are loaded
 * on first use and kept.
 */
#include "devserver/topics/world/World.h"

#include <algorithm>
#include <limits>

#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

constexpr float WALK_TEST_STEP = 20;
constexpr int MOST_POINT_TRIES = 20;
constexpr int SPACING_TRIES = 12;
/// Beyond an NPC's talking radius, what a player's steps may not yet have told.
constexpr float NPC_REACH_MARGIN = 2 * BattleConsts::GRID_LENGTH;

/// The record as it is sent.
template <class Record>
Record describe(const Actor& actor, Record record) {
    // These fields come from the actor at each sending, so what the stored record holds in them
    // never reaches a client.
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
    // An actor with the same id goes first, with its own removal broadcast, so that clients drop
    // the old figure before they are shown the new one.
    if (const auto earlier = find(actor.id)) remove(*earlier);
    // Copied because the right side of the assignment runs first and moves the actor away, after
    // which actor.id could not serve as the key.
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
    removeFigure(actor, isShown, isBot(actor));
}

void World::removeFigure(Actor& actor, bool isShown, bool isBot) {
    // Noting and broadcasting come before retiring, while the actor still counts as present in its
    // place. With isShown false no removal is broadcast, but the actor is still noted as gone.
    noteGone(actor);
    const Ptr<const Session> own = actor.session;
    if (isShown && actor.as<MapPlayerRecord>()) broadcast(actor.place(), SC_MAP_REMOVEPLAYER{actor.id}, own);
    if (isShown && actor.as<MapMonsterRecord>()) broadcast(actor.place(), SC_MAP_REMOVEMONSTER{actor.id});
    if (isShown && actor.as<MapPetRecord>()) broadcast(actor.place(), SC_MAP_REMOVEPET{actor.id}, own);
    retire(actor, isBot);
}

void World::retire(Actor& actor, bool isBot) {
    const std::string id = actor.id;
    actor.retire();
    if (isBot) botRemoved.emit(id);
}

void World::relocate(Actor& actor, Place place, Vec2 position) {
    // This and the removal broadcast read the actor's place, so they must run before the new map
    // and copy are set.
    noteGone(actor);
    const auto player = actor.as<MapPlayerRecord>();
    if (player) broadcast(actor.place(), SC_MAP_REMOVEPLAYER{actor.id});
    actor.mapId = place.mapId;
    actor.copy = place.copy;
    actor.position = position;
    actor.home = position;
    // Goal and route are points of the place it left; if they stayed, update would walk the actor
    // towards them on the new map.
    actor.goal.reset();
    actor.route.clear();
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
    // Each list is sent even when it is empty.
    session.send(monsters);
    session.send(players);
    session.send(pets);
}

void World::noteGone(const Actor& actor) {
    const double now = _server.now();
    while (!_gone.empty() && now - _gone.front().at > LOST_UNNOTICED_AT_MOST) _gone.pop_front();
    // Entries stand in the order the actors left, so the dropping above can stop at the first one
    // still young enough. The record is kept here because the actor itself is soon erased.
    _gone.push_back({actor.place(), actor.record, actor.id, now});
}

void World::addGone(const Session& session, LastView& view) const {
    for (const Gone& gone : _gone) {
        if (gone.place != view.place) continue;
        // LastView::add reads only the id and the record, so an actor holding just these two
        // serves for one that no longer exists.
        const Actor shown{.id = gone.id, .record = gone.record};
        view.add(session, shown);
    }
}

void World::LastView::add(const Session& session, const Actor& actor) {
    const std::string& self = session.character->id();
    const auto pet = std::get_if<MapPetRecord>(&actor.record);
    // His own figure and his own pet are not listed. The pet is recognised by its owner, since its
    // id is not the character's.
    if (actor.id == self || (pet && pet->player_id == self)) return;
    (std::holds_alternative<MapPlayerRecord>(actor.record) ? players.ids
     : std::holds_alternative<MapPetRecord>(actor.record)  ? pets.ids
                                                           : monsters.ids)
        .push_back(actor.id);
}

Ptr<Actor> World::find(const std::string& id) const {
    const auto actor = findIn(_actors, id);
    return actor && !(*actor)->isRetired() ? actor->get() : nullptr;
}

Ptr<Actor> World::petOf(const Session& session) const {
    const auto pet = findIn(_pets, session.character->id());
    // The record can be kept while no actor of the pet is about, so this may be null where
    // petRecordOf is not.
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
        // A session whose player has no actor at the moment belongs to no place.
        return !actor || actor->place() != place;
    });
    return sessions;
}

void World::update(double dt) {
    // Done before the loop, so that no retired actor is walked and nothing is erased while the
    // loop runs.
    std::erase_if(_actors, [](const auto& entry) { return entry.second->isRetired(); });
    for (const auto& [id, actor] : _actors) {
        if (!actor->goal) continue;
        const Vec2 way = *actor->goal - actor->position;
        const auto stride = static_cast<float>(actor->speed * dt);
        // At speed 200 and a dt of 0.1 the stride is 20: with 50 to go the actor moves 20, 20
        // again, and then lands exactly on the goal. What is left of the last stride is not
        // carried into the next leg. A way of length zero also lands, so it is never normalized.
        if (way.length() > stride) {
            actor->position = actor->position + way.normalized() * stride;
            continue;
        }
        actor->position = *std::exchange(actor->goal, {});
        // Without a further stop the goal stays empty, which is how walksOnToStrike knows that an
        // actor is not walking.
        if (actor->route.empty()) continue;
        actor->goal = actor->route.front();
        actor->route.erase(actor->route.begin());
    }
}

bool World::isWayFree(int mapId, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // Tested from the far end back: a way of 50 is tested at 50, 30 and 10 from its start. The
    // start itself is not tested, and a way of length zero is free, so walksOnToStrike can halt a
    // striker by walking it to its own position.
    for (float done = way.length(); done > 0; done -= WALK_TEST_STEP) {
        if (!isWalkable(mapId, from + way.normalized() * done)) return false;
    }
    return true;
}

bool World::walk(Actor& actor, Vec2 goal) {
    // A refused walk leaves the earlier goal and route as they were.
    if (!isWayFree(actor.mapId, actor.position, goal)) return false;
    actor.goal = goal;
    // Otherwise update would go on to the old route's stops after reaching the new goal.
    actor.route.clear();
    announceWalk(actor, {{toInt(goal.x), toInt(goal.y)}});
    return true;
}

bool World::walkRoute(Actor& actor, Vec2 goal, double stopRadius) {
    const auto route = routesOf(actor.mapId)
                           .findRoute({actor.position.x, actor.position.y}, {goal.x, goal.y},
                                      {.acceptNearest = false, .stopRadius = stopRadius});
    if (!route) return false;
    // Cleared only once a route is found, so a failed search does not stop the present walk. A
    // route without stops leaves the actor standing, announces nothing and still answers true.
    actor.goal.reset();
    actor.route.clear();
    std::vector<MapPoint> path;
    for (const spatial::RoutePoint& stop : *route) {
        const Vec2 point{static_cast<float>(stop.point.x), static_cast<float>(stop.point.y)};
        // Stops A, B and C become goal A and route B, C, the order in which update takes them; the
        // announced path holds all three.
        if (!actor.goal) {
            actor.goal = point;
        } else {
            actor.route.push_back(point);
        }
        path.push_back({toInt(point.x), toInt(point.y)});
    }
    if (!path.empty()) announceWalk(actor, path);
    return true;
}

void World::announceWalk(Actor& actor, const std::vector<MapPoint>& path) {
    if (actor.as<MapMonsterRecord>())
        broadcast(actor.place(), SC_MAP_MONSTERMOVE{{.mon_id = actor.id, .path_list = path}});
    if (actor.as<MapPlayerRecord>())
        broadcast(actor.place(), SC_MAP_PLAYERMOVE{.player_id = actor.id, .path_list = path});
    if (actor.as<MapPetRecord>()) broadcast(actor.place(), SC_MAP_PETMOVE{.pet_id = actor.id, .path_list = path});
}

const MapGrid& World::gridOf(int mapId) {
    // The map must be in the scene table, as its row is read here without a test.
    if (!_grids.contains(mapId))
        _grids[mapId] = loadMapGrid(_server.files(), ConfigManager::getScene(mapId)->resid).value();
    return _grids[mapId];
}

const spatial::RouteFinder& World::routesOf(int mapId) {
    Routes& routes = _routes[mapId];
    if (routes.finder) return *routes.finder;
    const MapGrid& grid = gridOf(mapId);
    const auto isWalkable = [&grid](int column, int row) {
        // The finder counts cells from 0 and the grid from 1, so the finder's (0, 0) is the grid's
        // (1, 1). The mark is the one isWalkable asks for, so routes and straight walks agree on
        // the ground.
        const auto cell = grid.cell(column + 1, row + 1);
        return cell && cell->has(MAP_DRAW_TYPE_GROUP);
    };
    routes.ground = std::make_unique<spatial::MapGrid>(grid.maxGridX(), grid.maxGridY(), isWalkable);
    routes.finder =
        std::make_unique<spatial::RouteFinder>(*routes.ground, grid.titleWidth, std::vector<spatial::JumpLink>{});
    return *routes.finder;
}

Ptr<const MapCell> World::cellAt(int mapId, Vec2 point) {
    return gridOf(mapId).cellAtPixel(point.x, point.y);
}

Vec2 World::fromTable(int mapId, int x, int y) {
    // Only y differs between the tables and the world: with an offset of 40, the table's (300,
    // 1000) is (300, 960) here. Table points must pass through this before they are compared with
    // an actor's position.
    return {x, y - gridOf(mapId).gridOffsetY()};
}

bool World::isBesideNpc(const Actor& actor, int mapId, int npcId) {
    const auto scene = ConfigManager::getScene(mapId);
    if (actor.mapId != mapId || !scene) return false;
    const auto npc = std::ranges::find(scene->npc_list, npcId, &SceneNpc::id);
    if (npc == scene->npc_list.end()) return false;
    // The radius is in grid cells: an NPC with radius 3 is reached from 5 cells away, margin
    // included.
    const float reach = static_cast<float>(npc->radius * BattleConsts::GRID_LENGTH) + NPC_REACH_MARGIN;
    return actor.position.distance(fromTable(mapId, npc->pos_x, npc->pos_y)) <= reach;
}

std::optional<Vec2> World::talkPointOf(int mapId, int npcId) {
    const auto scene = ConfigManager::getScene(mapId);
    if (!scene) return {};
    const auto npc = std::ranges::find(scene->npc_list, npcId, &SceneNpc::id);
    if (npc == scene->npc_list.end()) return {};
    const Vec2 point = ConfigManager::talkPointOf(*npc);
    return fromTable(mapId, toInt(point.x), toInt(point.y));
}

Vec2 World::entranceOf(int mapId) {
    // The map must be in the scene table; unlike talkPointOf, this has no empty answer for an
    // unknown one.
    const auto scene = ConfigManager::getScene(mapId);
    return fromTable(mapId, scene->enter_posx, scene->enter_posy);
}

bool World::isWalkable(int mapId, Vec2 point) {
    const auto cell = cellAt(mapId, point);
    return cell && cell->has(MAP_DRAW_TYPE_GROUP);
}

bool World::isOnMap(int mapId, Vec2 point) {
    // Any cell will do, walkable or not; a point outside the grid has none.
    return static_cast<bool>(cellAt(mapId, point));
}

bool World::isSafe(int mapId, Vec2 point) {
    return hasMark(mapId, point, MAP_DRAW_TYPE_SAFE);
}

bool World::hasMark(int mapId, Vec2 point, MapDrawType kind) {
    const auto cell = cellAt(mapId, point);
    return cell && cell->has(kind);
}

Vec2 World::randomPointNear(int mapId, Vec2 center, double radius) {
    for (int tries = 0; tries < MOST_POINT_TRIES; ++tries) {
        // Drawn from a square, not a circle: with a radius of 100 the point may lie about 141 away
        // in a corner.
        const Vec2 point =
            center + Vec2(_server.random().real(-radius, radius), _server.random().real(-radius, radius));
        if (isWalkable(mapId, point)) return point;
    }
    // The center is returned as it is, without a test that it is walkable.
    return center;
}

Vec2 World::spacedPointNear(int mapId, Vec2 center, double radius, const std::vector<Vec2>& taken, double spacing) {
    Vec2 best = center;
    // Below any real distance, so the first point tried always becomes the best so far.
    double widestGap = -1;
    for (int tries = 0; tries < SPACING_TRIES; ++tries) {
        const Vec2 point = randomPointNear(mapId, center, radius);
        double gap = std::numeric_limits<double>::max();
        for (const Vec2 other : taken) gap = std::min<double>(gap, point.distance(other));
        // With nothing taken the gap stays at its maximum and the first point is returned. With a
        // spacing of 60 and gaps of 20, 45 and never more, all tries are used up and the point
        // with 45 is the answer.
        if (gap >= spacing) return point;
        if (gap > widestGap) {
            best = point;
            widestGap = gap;
        }
    }
    return best;
}

}  // namespace dev
