// The players' side of World: their coming and going, and their moves.
#include <algorithm>

#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "schema/scene.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/MapConsts.h"

namespace dev {
namespace {

/// The answers of a refused exit, which re-arm it on the client; the last also tells the player why.
constexpr int NO_SUCH_EXIT = 1;
constexpr int EXIT_OUT_OF_REACH = 2;
constexpr int EXIT_WHILE_DEAD = 3;
constexpr int EXIT_LEVEL_TOO_LOW = 5;
/// The client takes an exit on walking into its radius, a stride or two after the last step it told.
constexpr double EXIT_LEEWAY = 2 * BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE;
/// A client tells its path again after every stretch this long, and a step far shorter: a step further from where
/// the player stood is none that a walk, a jump or a flight makes.
constexpr double LONGEST_STEP = BattleConsts::ROLE_SYN_MAX_DISTANCE;
/// A client tells the point it walks to, one at a time; every client that is shown a walk follows it point by point.
constexpr int MOST_WALK_POINTS = 8;
/// One who comes through an exit where players stand lands within this of its arrival point, and this far from them
/// where the ground allows: so far apart, their figures and name plates do not cover each other.
constexpr double ARRIVAL_ROOM = 4 * BattleConsts::GRID_LENGTH;
constexpr double ARRIVAL_SPACING = 3 * BattleConsts::GRID_LENGTH;
/// The steps that a client sent before it heard where it was put back are as far: it is told once in this while.
constexpr double PULL_BACK_INTERVAL = 1;

MapPlayerRecord looksOf(const PlayerBaseData& data) {
    return {.title_id = data.title_id,
            .name = data.name,
            .sex = data.sex,
            .job = data.job,
            .level = data.level,
            .fight = data.fight,
            .avatar = data.avatar,
            .pk_mode = data.pk_mode,
            .dress = data.dress,
            .weapon = data.weapon,
            .ride = data.ride,
            .wing = data.wing,
            .isRide = data.ride_status,
            .ride_status = data.ride_status,
            .master_serverid = data.master_serverid};
}

void takeRecord(Actor& actor, const PlayerBaseData& data) {
    actor.hp = data.hp;
    actor.maxHp = data.max_hp;
    actor.attack = data.attack;
    actor.defense = data.defense;
    actor.speed = static_cast<float>(data.speed);
    actor.record = looksOf(data);
}

/// A jump, its second leap, a flight and the leap of a jump point carry the player over the cells between.
bool isAirborne(MoveType kind) {
    return kind == MoveType::Jump || kind == MoveType::DoubleJump || kind == MoveType::Fly ||
           kind == MoveType::JumpPoint;
}

void storePlace(PlayerBaseData& data, int mapId, Vec2 position) {
    data.map_id = mapId;
    data.map_key = std::to_string(mapId);
    data.pos_x = static_cast<int>(position.x);
    data.pos_y = static_cast<int>(position.y);
}

}  // namespace

World::World(Server& server) : Topic(server) {
    server.on(this, &World::onMapEnter);
    server.on(this, &World::onExit);
    server.on(this, &World::onMove);
    server.on(this, &World::onStep);
    server.on(this, &World::onPetMove);
    server.on(this, &World::onPetStep);
    server.topic<Players>().attributeChanged.connect({this, &World::onAttributeChanged});
    addGmCommands();
}

void World::addGmCommands() {
    using namespace AttributeConsts;
    Gm& gm = _server.topic<Gm>();
    Players& players = _server.topic<Players>();
    gm.add("场景", "前往地图", "map 102", [this](Session& session, const auto& arguments) {
        const int mapId = arguments.get(0, HOME_MAP);
        if (!ConfigManager::getScene(mapId)) return _server.topic<Gm>().refuse("没有这张地图");
        const Vec2 asked(arguments.get(1, 0), arguments.get(2, 0));
        changeMap(session, mapId, isWalkable(mapId, asked) ? asked : entranceOf(mapId));
    });
    gm.add("外观", "获得坐骑", "mount 10001", [&players](Session& session, const auto& arguments) {
        players.set(session, UPDATE_RIDE_FIGURE, arguments.get(0, 0));
        players.set(session, UPDATE_RIDE_STATE, arguments.get(0, 0) != 0);
    });
    gm.add("外观", "获得羽翼", "wing 10001", [&players](Session& session, const auto& arguments) {
        players.set(session, UPDATE_WING_FIGURE, arguments.get(0, 0));
    });
    gm.add("外观", "更换武器", "weapon 1301", [&players](Session& session, const auto& arguments) {
        players.set(session, UPDATE_ARMS_FIGURE, arguments.get(0, 0));
    });
}

void World::onCreate(Character& character) {
    placeAtHome(character);
}

void World::placeAtHome(Character& character) {
    storePlace(baseData(character), HOME_MAP, entranceOf(HOME_MAP));
}

void World::onMapEnter(Session& session, const CS_MAP_ENTER&) {
    session.send(SC_MAP_ENTER{});
    enter(session);
}

void World::enter(Session& session) {
    const PlayerBaseData& data = baseData(session);
    Actor actor{.id = data.id, .mapId = data.map_id, .position = {data.pos_x, data.pos_y}, .session = &session};
    if (const auto visit = findIn(_visits, data.id); visit && visit->mapId == data.map_id)
        actor.copy = makeCopy(visit->mapId, visit->owner);
    takeRecord(actor, data);
    describingPlayer.emit(session, std::get<MapPlayerRecord>(actor.record));
    addPet(session, add(actor));
    showMapTo(session, actor.place());
    mapEntered.emit(session);
}

void World::leave(Session& session) {
    if (const auto pet = petOf(session)) remove(*pet);
    const auto actor = actorOf(session);
    if (!actor) return;
    const Place left = actor->place();
    // His figure no longer holds the session that leaves, but he is no bot: his team, among others, keeps him.
    removeFigure(*actor, true, false);
    removeIfEmpty(left);
}

void World::onLeave(Session& session) {
    disconnecting.emit(session);
    LastView& view = _lastViews[session.character->id()] = {};
    const auto own = actorOf(session);
    view.place = own ? own->place() : Place(baseData(session).map_id);
    for (const auto actor : actorsOn(view.place)) view.add(session, *actor);
    leave(session);
}

void World::onResume(Session& session) {
    LastView view = std::exchange(_lastViews[session.character->id()], {});
    addGone(session, view);
    session.send(view.pets);
    session.send(view.players);
    session.send(view.monsters);
    enter(session);
}

void World::setPet(Session& session, std::optional<MapPetRecord> pet) {
    if (const auto earlier = petOf(session)) remove(*earlier);
    _pets.erase(session.character->id());
    if (!pet) return;
    _pets[session.character->id()] = *pet;
    if (const auto master = actorOf(session)) addPet(session, *master);
}

void World::addPet(Session& session, const Actor& master) {
    const auto pet = findIn(_pets, master.id);
    if (!pet) return;
    pet->player_id = master.id;
    pet->player_name = baseData(session).name;
    pet->master_serverid = baseData(session).master_serverid;
    add({.id = pet->id,
         .mapId = master.mapId,
         .copy = master.copy,
         .position = master.position,
         .hp = pet->max_hp,
         .maxHp = pet->max_hp,
         .attack = master.attack / 2,
         .speed = master.speed,
         .record = *pet,
         .session = &session});
}

void World::changeMap(Session& session, int mapId, Vec2 position) {
    _visits.erase(session.character->id());
    moveTo(session, mapId, position);
}

void World::moveTo(Session& session, int mapId, Vec2 position) {
    const auto actor = actorOf(session);
    const auto visit = findIn(_visits, session.character->id());
    const Place destination(mapId, visit && visit->mapId == mapId ? copyOf(mapId, visit->owner) : 0);
    if (actor && actor->place() != destination) movingOff.emit(session, actor->place());
    leave(session);
    PlayerBaseData& data = baseData(session);
    storePlace(data, mapId, position);
    session.send(SC_MAP_LEAVE{mapId, data.pos_x, data.pos_y});
}

void World::enterCopy(Session& session, int mapId, const std::string& owner, Vec2 position) {
    const PlayerBaseData& data = baseData(session);
    const std::string& id = session.character->id();
    const auto earlier = findIn(_visits, id);
    CopyVisit visit{.mapId = mapId,
                    .owner = owner,
                    .returnMap = earlier ? earlier->returnMap : data.map_id,
                    .returnPoint = earlier ? earlier->returnPoint : Vec2(data.pos_x, data.pos_y)};
    _visits[id] = std::move(visit);
    moveTo(session, mapId, position);
}

bool World::leaveCopy(Session& session) {
    const auto visit = _visits.extract(session.character->id());
    if (!visit) return false;
    moveTo(session, visit.mapped().returnMap, visit.mapped().returnPoint);
    return true;
}

std::optional<std::pair<int, Vec2>> World::copyReturnOf(const Session& session) const {
    const auto visit = findIn(_visits, session.character->id());
    if (!visit) return {};
    return std::pair(visit->returnMap, visit->returnPoint);
}

int World::copyOf(int mapId, const std::string& owner) const {
    const auto copy = findIn(_copies, std::pair(mapId, owner));
    return copy ? *copy : 0;
}

std::optional<std::string> World::copyOwnerOf(const Session& session) const {
    const auto visit = findIn(_visits, session.character->id());
    if (!visit) return {};
    return visit->owner;
}

int World::makeCopy(int mapId, const std::string& owner) {
    int& copy = _copies[{mapId, owner}];
    if (copy == 0) copy = ++_lastCopy;
    return copy;
}

void World::holdCopy(Place place) {
    if (place.copy != 0) _heldCopies.insert(place.copy);
}

void World::releaseCopy(Place place) {
    if (_heldCopies.erase(place.copy) > 0) removeIfEmpty(place);
}

void World::removeIfEmpty(Place place) {
    if (place.copy == 0 || _heldCopies.contains(place.copy)) return;
    const auto actors = actorsOn(place);
    if (std::ranges::any_of(actors, [](const auto actor) { return actor->session.get() != nullptr; })) return;
    for (const auto actor : actors) retire(*actor, isBot(*actor));
    const auto entry = std::ranges::find(_copies, place.copy, [](const auto& copy) { return copy.second; });
    if (entry == _copies.end()) return;
    const std::string owner = entry->first.second;
    _copies.erase(entry);
    copyRemoved.emit(place, owner);
}

void World::onExit(Session& session, const CS_MAP_LEAVE& request) {
    const int mapId = baseData(session).map_id;
    const auto& exits = ConfigManager::getScene(mapId)->exits;
    const auto exit = std::ranges::find(exits, request.exit_id, &SceneExit::id);
    const auto player = actorOf(session);
    if (exit == exits.end() || !player) return session.send(SC_MAP_LEAVE_ERROR{request.exit_id, NO_SUCH_EXIT});
    if (!player->isAlive()) return session.send(SC_MAP_LEAVE_ERROR{request.exit_id, EXIT_WHILE_DEAD});
    const double reach = exit->radius * BattleConsts::GRID_LENGTH + EXIT_LEEWAY;
    if (player->position.distance(fromTable(mapId, exit->posx, exit->posy)) > reach)
        return session.send(SC_MAP_LEAVE_ERROR{request.exit_id, EXIT_OUT_OF_REACH});
    const auto next = ConfigManager::getScene(exit->sid);
    if (next && baseData(session).level < next->min_level)
        return session.send(SC_MAP_LEAVE_ERROR{request.exit_id, EXIT_LEVEL_TOO_LOW});
    const Vec2 arrival = fromTable(exit->sid, exit->tx, exit->ty);
    // Within a dungeon, an exit leads on to the next map of the same copy.
    const auto visit = findIn(_visits, session.character->id());
    if (visit && next && MapConsts::isDungeonType(next->type))
        return enterCopy(session, exit->sid, visit->owner, arrival);
    changeMap(session, exit->sid, arrivalBeside(exit->sid, arrival));
}

// A follower comes through the exit just after his leader: on its very point, each would see only his own figure.
Vec2 World::arrivalBeside(int mapId, Vec2 arrival) {
    std::vector<Vec2> taken;
    for (const auto actor : actorsOn(Place(mapId))) {
        if (actor->as<MapPlayerRecord>() && actor->session && actor->position.distance(arrival) < ARRIVAL_SPACING)
            taken.push_back(actor->position);
    }
    return taken.empty() ? arrival : spacedPointNear(mapId, arrival, ARRIVAL_ROOM, taken, ARRIVAL_SPACING);
}

// Those on his map see the walk that a living player's client tells, to points on the map only.
void World::onMove(Session& session, const CS_MAP_PLAYERMOVE& request) {
    const auto actor = actorOf(session);
    if (!actor || !actor->isAlive() || !isWalkToShow(actor->mapId, request.path_list)) return;
    broadcast(actor->place(), SC_MAP_PLAYERMOVE{actor->id, request.move_type, request.path_list}, &session);
}

bool World::isWalkToShow(int mapId, const std::vector<MapPoint>& path) {
    return std::ssize(path) <= MOST_WALK_POINTS &&
           std::ranges::all_of(path, [&](const MapPoint point) { return isOnMap(mapId, Vec2(point.x, point.y)); });
}

void World::onStep(Session& session, const CS_MAP_PLAYERMOVESTEP& request) {
    const auto actor = actorOf(session);
    if (!actor) return;
    takeStep(session, *actor, request);
    // A client tells a flight's end so, also one that a fall cut short; its pet vanished as he took off, and comes
    // down beside him, wherever the server holds him.
    if (request.move_type == MoveType::JumpPoint) bringPetTo(session, actor->position);
}

void World::takeStep(Session& session, Actor& actor, const CS_MAP_PLAYERMOVESTEP& request) {
    const Vec2 step(request.x, request.y);
    // A step off the map or far from where he stood is none that a walk makes, and a walk keeps to the ground: the
    // player stays where he stood. Only one in the air passes over what nobody walks on. One who has fallen lies where
    // he fell, where a revive in place stands him up. A step on foot off the ground is passed over, as the next one
    // may well be on it again; a far one means that the client shows him where the server will not follow, so it is
    // told where he stands.
    if (!actor.isAlive() || !isOnMap(actor.mapId, step)) return;
    if (actor.position.distance(step) > LONGEST_STEP) {
        log_info("{} stepped {:.0f} pixels at once", actor.id, actor.position.distance(step));
        return pullBack(actor);
    }
    if (!isAirborne(request.move_type) && !isWalkable(actor.mapId, step)) return;
    actor.position = step;
    if (isWalkable(actor.mapId, actor.position)) storePlace(baseData(session), actor.mapId, actor.position);
}

void World::bringPetTo(Session& session, Vec2 point) {
    const auto pet = petOf(session);
    if (!pet) return;
    pet->position = point;
    broadcast(pet->place(), SC_MAP_RESETPETPOS{.x = pet->point().x, .y = pet->point().y, .pet_id = pet->id});
}

void World::pullBack(Actor& player) {
    const double now = _server.now();
    if (player.pulledBackAt && now - *player.pulledBackAt < PULL_BACK_INTERVAL) return;
    player.pulledBackAt = now;
    broadcast(player.place(),
              SC_MAP_RESETPLAYERPOS{.x = player.point().x, .y = player.point().y, .actor_id = player.id});
}

void World::onPetMove(Session& session, const CS_MAP_PETMOVE& request) {
    const auto pet = petOf(session);
    if (!pet || !isWalkToShow(pet->mapId, request.path_list)) return;
    broadcast(pet->place(), SC_MAP_PETMOVE{pet->id, request.move_type, request.path_list}, &session);
}

// A pet keeps beside its master: a step off the map or beyond its leash of him is none that it makes.
void World::onPetStep(Session& session, const CS_MAP_PETMOVESTEP& request) {
    const auto pet = petOf(session);
    const auto master = actorOf(session);
    const Vec2 step(request.x, request.y);
    if (pet && master && isOnMap(pet->mapId, step) && step.distance(master->position) <= PET_LEASH)
        pet->position = step;
}

void World::onAttributeChanged(Session& session, int attribute, std::int64_t value) {
    const auto actor = actorOf(session);
    if (!actor) return;
    const MapPlayerRecord looks = *actor->as<MapPlayerRecord>();
    takeRecord(*actor, baseData(session));
    // What the other topics add to the record (the guild, the team, the war's camp) is added again, as at the entry:
    // one who comes into view later sees it too.
    describingPlayer.emit(session, std::get<MapPlayerRecord>(actor->record));
    const bool isHealth = attribute == AttributeConsts::UPDATE_HP || attribute == AttributeConsts::UPDATE_MAX_HP;
    if (isHealth || looks != *actor->as<MapPlayerRecord>()) {
        broadcast(actor->place(), SC_MAP_UPDATE64_ATTR{actor->id, {{attribute, value}}}, &session);
    }
    if (const auto pet = petOf(session)) pet->attack = actor->attack / 2;
}

}  // namespace dev
