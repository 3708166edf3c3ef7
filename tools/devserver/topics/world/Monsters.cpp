#include "devserver/topics/world/Monsters.h"

#include <algorithm>

#include "devserver/topics/dup/ExpBonuses.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "platform/base/Numbers.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

constexpr int MONSTER_SKILL = 1001;
constexpr int BOSS_SKILL = 1003;
constexpr int PACK_SIZE = 5;
constexpr int BOSS_FACTOR = 12;
constexpr double THINKING_INTERVAL = 0.25;
constexpr double RESPAWN_SECONDS = 6;
constexpr double STRIKE_INTERVAL = 2;
constexpr double WANDER_CHANCE = 0.04;
constexpr double BOSS_SKILL_CHANCE = 0.4;
constexpr float MONSTER_SPEED = 150;
constexpr float PACK_RADIUS = 170;
// So far apart, the name plates of a pack do not cover each other.
constexpr float PACK_SPACING = 140;
constexpr float NOTICE_RANGE = 150;
// Measured from the monster's body, so that a large one strikes from before the one it fights, not from over him.
constexpr float STRIKE_REACH = 70;
constexpr float CLOSING_GAP = 37;
/// Nearer than this to where it stands, a striking place is where it stands.
constexpr float STANDING_LEEWAY = 4;
constexpr float LEASH = 650;
/// A player who has neither moved nor struck for so long has left off fighting: the field's monsters let him be, as
/// one who stands reading what the game shows him, until he walks or strikes again.
constexpr double LEFT_OFF_FIGHTING_SECONDS = 6;

struct Patch {
    int mapId;
    int templateId;
    int x;
    int y;
};

/// The scene table lists only what can be fought.
constexpr Patch GATHERABLES[] = {{102, 3001, 900, 1400}, {102, 3004, 2000, 2600}, {102, 3002, 3300, 1350}};
/// The old chests on the road to the lair, which the bounty and branch tasks gather to call their bosses up. They
/// stand where they are put, so that placing them draws nothing from the server's random numbers.
constexpr Patch CHESTS[] = {{102, 3003, 4550, 1250}, {102, 3003, 4700, 1300}};

/// The swordsmen who stand by the ancient road: monsters that the server dresses as players. Each takes up a duel
/// that a player offers, but picks none and keeps his place.
struct Swordsman {
    Patch at;
    const char* name;
    int sex;
    int dress;
    int mount;
    int wing;
};
constexpr int SWORDSMAN = 3101;
constexpr Swordsman SWORDSMEN[] = {{{202, SWORDSMAN, 2400, 2030}, "剑客·秦川", 1, 11001, 10003, 10001},
                                   {{202, SWORDSMAN, 4600, 2370}, "刀客·燕归", 2, 12001, 10005, 10002},
                                   {{202, SWORDSMAN, 6340, 4400}, "枪客·白羽", 1, 11000, 10002, 0}};

/// The spirits of good fortune beside the ancient road, which give their experience to one who comes up to them.
constexpr Patch SPIRITS[] = {{202, 3201, 3610, 1920}, {202, 3201, 5690, 3170}};
/// The stone puppets by the ancient road, things that a player may break for their experience.
constexpr Patch PUPPETS[] = {{202, 3301, 2250, 1700}, {202, 3301, 4450, 2850}};
/// What a spirit gives, in kills of a monster of its level.
constexpr int SPIRIT_EXP_IN_KILLS = 5;
/// A client touches a spirit within its volume and 50 pixels, from a step that it may not have told yet.
constexpr float SPIRIT_LEEWAY = 50 + BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE;

/// The keys of a robot's looks on the wire.
enum LookKey : int { LOOK_SEX = 0, LOOK_DRESS = 3, LOOK_WING = 4, LOOK_MOUNT = 5 };

bool isBoss(int type) {
    return type == BattleConsts::MONSTER_TYPE_BOSS;
}

bool isRobot(Actor& monster) {
    return monster.as<MapMonsterRecord>()->type == BattleConsts::MONSTER_TYPE_ROBOT;
}

/// The radius of a monster's body, as its row gives it to the client.
float bodyOf(int templateId) {
    const auto row = conf(table::monster).find(templateId);
    return static_cast<float>((row ? row->volume : 1) * BattleConsts::GRID_LENGTH);
}

}  // namespace

Monsters::Monsters(Server& server) : Topic(server), _world(server.topic<World>()) {
    server.topic<Combat>().monsterGone.connect({this, &Monsters::onGone});
    server.topic<Combat>().monsterKilled.connect({this, &Monsters::onKilled});
    server.topic<Combat>().wounded.connect({this, &Monsters::onWounded});
    server.on(this, &Monsters::onTouch);
    for (const SceneRow& scene : ConfigManager::getScene()) {
        for (const SceneMonsterPoint& point : scene.monsterpoint) {
            spawnPack(scene.id, point.rawid, _world.fromTable(scene.id, point.posx, point.posy),
                      point.is_boss ? 1 : PACK_SIZE);
        }
    }
    for (const auto& [mapId, templateId, x, y] : GATHERABLES)
        spawnPack(mapId, templateId, _world.fromTable(mapId, x, y), PACK_SIZE);
    for (const auto& [mapId, templateId, x, y] : CHESTS) spawn(mapId, templateId, _world.fromTable(mapId, x, y));
    for (const auto& [mapId, templateId, x, y] : SPIRITS) spawn(mapId, templateId, _world.fromTable(mapId, x, y));
    for (const auto& [mapId, templateId, x, y] : PUPPETS) spawn(mapId, templateId, _world.fromTable(mapId, x, y));
    for (const auto& [at, name, sex, dress, mount, wing] : SWORDSMEN) {
        Actor swordsman = monsterOf(at.mapId, at.templateId, _world.fromTable(at.mapId, at.x, at.y));
        MapMonsterRecord& looks = *swordsman.as<MapMonsterRecord>();
        looks.spec_name = name;
        looks.look_info = {{LOOK_SEX, sex}, {LOOK_DRESS, dress}, {LOOK_MOUNT, mount}, {LOOK_WING, wing}};
        _world.add(std::move(swordsman));
    }
}

void Monsters::spawnPack(int mapId, int templateId, Vec2 center, int count) {
    std::vector<Vec2> homes{center};
    while (std::ssize(homes) < count)
        homes.push_back(_world.spacedPointNear(mapId, center, PACK_RADIUS, homes, PACK_SPACING));
    for (const Vec2 home : homes) spawn(mapId, templateId, home);
}

std::int64_t Monsters::lifeOf(int templateId) {
    const auto row = conf(table::monster).find(templateId);
    return row ? (150 + 45 * row->level) * (isBoss(row->type) ? BOSS_FACTOR : 1) : 0;
}

Ptr<const BelongInfo> Monsters::ownerOf(Actor& monster) {
    const auto record = monster.as<MapMonsterRecord>();
    return record && record->belong_info ? &*record->belong_info : nullptr;
}

Vec2 Monsters::standingBeyond(const Actor& thing, const Actor& caller, int templateId) {
    const Vec2 way = thing.position - caller.position;
    const Vec2 toward = way.length() > 0 ? way.normalized() : Vec2(1, 0);
    const Vec2 stand = caller.position + toward * (bodyOf(templateId) + CLOSING_GAP);
    return way.length() < bodyOf(templateId) + CLOSING_GAP && _world.isWalkable(thing.mapId, stand) ? stand
                                                                                                    : thing.position;
}

Actor& Monsters::spawnOn(Place place, int templateId, Vec2 home, int camp, std::optional<BelongInfo> owner) {
    return _world.add(monsterOf(place, templateId, home, camp, std::move(owner)));
}

Actor Monsters::monsterOf(Place place, int templateId, Vec2 home, int camp, std::optional<BelongInfo> owner) {
    const auto row = conf(table::monster).find(templateId);
    // What is gathered or touched is not fought; neither it nor a thing moves.
    const bool isPeaceful =
        row->type == BattleConsts::MONSTER_TYPE_COLLECT || row->type == BattleConsts::MONSTER_TYPE_TOUCH;
    const bool isStill = isPeaceful || row->type == BattleConsts::MONSTER_TYPE_CITY_THING;
    const std::int64_t hp = lifeOf(templateId);
    return {.mapId = place.mapId,
            .copy = place.copy,
            .position = home,
            .hp = hp,
            .maxHp = hp,
            .attack = 20 + 6 * row->level,
            .defense = row->level,
            .speed = isStill ? 0 : MONSTER_SPEED,
            .record = MapMonsterRecord{.camp = camp,
                                       .tid = templateId,
                                       .type = row->type,
                                       .is_attacked = !isPeaceful,
                                       .belong_info = std::move(owner)},
            .home = home};
}

void Monsters::onGone(Actor& monster) {
    // What stands on a copy is placed by the copy's owner.
    if (monster.copy != 0 || !monster.respawns) return;
    // One whom the server dresses as a player comes back in the same looks.
    const auto respawn = [this, mapId = monster.mapId, gone = *monster.as<MapMonsterRecord>(), home = monster.home] {
        Actor again = monsterOf(mapId, gone.tid, home);
        again.as<MapMonsterRecord>()->spec_name = gone.spec_name;
        again.as<MapMonsterRecord>()->look_info = gone.look_info;
        _world.add(std::move(again));
    };
    _server.after(RESPAWN_SECONDS, {this, respawn});
}

std::int64_t Monsters::expOf(const MonsterRow& row) {
    return (20 + 12 * row.level) * (isBoss(row.type) ? BOSS_FACTOR : 1);
}

void Monsters::onKilled(Session& session, Actor& monster) {
    const auto row = conf(table::monster).find(monster.as<MapMonsterRecord>()->tid);
    const std::int64_t exp = expOf(*row);
    const double bonus = 1 + _server.topic<ExpBonuses>().killRateOf(*session.character);
    _server.topic<Players>().addExp(session, toInt<std::int64_t>(static_cast<double>(exp) * bonus));
}

// A spirit of good fortune gives its experience to the first living player who comes up to it, and leaves until it
// comes back.
void Monsters::onTouch(Session& session, const CS_MAP_TOUCH_MONSTER& request) {
    const auto player = _world.actorOf(session);
    const auto spirit = _world.find(request.id);
    const auto record = spirit ? spirit->as<MapMonsterRecord>() : nullptr;
    if (!player || !player->isAlive() || !record || record->type != BattleConsts::MONSTER_TYPE_TOUCH ||
        spirit->place() != player->place())
        return;
    const auto row = conf(table::monster).find(record->tid);
    const float reach = static_cast<float>(row->volume * BattleConsts::GRID_LENGTH) + SPIRIT_LEEWAY;
    if (player->position.distance(spirit->position) > reach)
        return log_info("{} touched {} from {:.0f} pixels", player->id, spirit->id,
                        player->position.distance(spirit->position));
    _server.topic<Players>().addExp(session, SPIRIT_EXP_IN_KILLS * expOf(*row));
    onGone(*spirit);
    _world.remove(*spirit);
}

void Monsters::update(double dt) {
    _elapsed += dt;
    if (!_thinkingInterval.passed(dt, THINKING_INTERVAL)) return;
    watchPlayers();
    for (const SceneRow& scene : ConfigManager::getScene()) thinkOn(scene.id);
    std::vector<Place> copies;
    for (const auto session : _server.players()) {
        const auto player = _world.actorOf(*session);
        if (player && player->copy != 0 && std::ranges::find(copies, player->place()) == copies.end())
            copies.push_back(player->place());
    }
    for (const Place copy : copies) thinkOn(copy);
}

void Monsters::thinkOn(Place place) {
    const auto actors = _world.actorsOn(place);
    auto players = actors;
    std::erase_if(players, [](const auto actor) { return !actor->template as<MapPlayerRecord>(); });
    for (const auto actor : actors) {
        if (!players.empty() && actor->as<MapMonsterRecord>() && actor->speed > 0) think(*actor, players);
    }
}

bool Monsters::canChase(const Actor& monster, const Actor& player) {
    return player.isAlive() && player.position.distance(monster.home) < LEASH &&
           !_world.isSafe(player.mapId, player.position) && !isLeftAlone(monster, player);
}

void Monsters::watchPlayers() {
    std::map<std::string, Still> seen;
    for (const auto session : _server.players()) {
        const auto player = _world.actorOf(*session);
        if (!player) continue;
        const auto last = _still.find(player->id);
        const bool hasMoved =
            last == _still.end() || last->second.place != player->place() || last->second.position != player->position;
        seen.emplace(player->id, hasMoved ? Still{player->place(), player->position, _elapsed} : last->second);
    }
    _still = std::move(seen);
}

void Monsters::onWounded(Actor& striker, Actor& target, std::int64_t) {
    const Ptr<Session> session = striker.session;
    const auto player = session ? _world.actorOf(*session) : nullptr;
    const auto still = player && target.as<MapMonsterRecord>() ? _still.find(player->id) : _still.end();
    if (still != _still.end()) still->second.since = _elapsed;
}

// On a map of its own, a copy, the monsters are there to be fought: they fight whoever comes.
bool Monsters::isLeftAlone(const Actor& monster, const Actor& player) const {
    const auto still = _still.find(player.id);
    return monster.copy == 0 && still != _still.end() && _elapsed - still->second.since > LEFT_OFF_FIGHTING_SECONDS;
}

void Monsters::think(Actor& monster, const std::vector<Ptr<Actor>>& players) {
    if (monster.target && !canChase(monster, *monster.target)) {
        monster.target = nullptr;
        _world.walk(monster, monster.home);
    }
    // A swordsman picks no duel and keeps his place: he fights only one who has struck him.
    const bool isSwordsman = isRobot(monster);
    for (const auto player : players) {
        if (monster.target || isSwordsman) break;
        if (player->position.distance(monster.position) < NOTICE_RANGE && canChase(monster, *player))
            monster.target = player;
    }
    if (_server.now() < monster.restsUntil) return;
    if (monster.target) return fight(monster, *monster.target);
    // A boss keeps its ground, where those who come to fight it walk up to it. It draws its chance all the same, so
    // that the world's other draws come as they did.
    const bool keepsItsGround = isBoss(monster.as<MapMonsterRecord>()->type);
    if (!isSwordsman && !monster.goal && _server.random().chance(WANDER_CHANCE) && !keepsItsGround) {
        _world.walk(monster, _world.randomPointNear(monster.mapId, monster.home, PACK_RADIUS / 2));
    }
}

void Monsters::fight(Actor& monster, Actor& target) {
    // Beside the one it fights as he is drawn, a rider his mount, and clear of the others that fight him, so that a
    // pack spreads round him rather than heaping up on the side it came from.
    const float reach = bodyOf(monster) + STRIKE_REACH;
    if (walksOnToStrike(_world, monster, target, reach, Spread::Straight)) return;
    if (!standsToStrike(_world, monster, target, reach)) {
        const Vec2 place = strikingPlace(_world, monster, target, reach, Spread::Straight);
        // Where no place about him has more room than where it stands, or none can be walked to, it strikes from
        // there if it can.
        if (place.distance(monster.position) > STANDING_LEEWAY && _world.walk(monster, place)) return;
        if (monster.position.distance(target.position) >= reach) return;
    }
    monster.restsUntil = _server.now() + STRIKE_INTERVAL;
    const bool isMighty = isBoss(monster.as<MapMonsterRecord>()->type) && _server.random().chance(BOSS_SKILL_CHANCE);
    _server.topic<Combat>().cast(monster, isMighty ? BOSS_SKILL : MONSTER_SKILL, target.position, {target.id});
}

}  // namespace dev
