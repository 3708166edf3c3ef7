/*
 * Fills the maps with players that the server moves itself. Each is an ordinary actor in World,
 * enrolled in a guild and remembered in _bots by weak pointer. On update, a bot that is neither
 * lent, under way nor resting gets one decision from think: strike the nearest monster through
 * Combat, walk up to it, or stroll about its home.
 */
#include "devserver/topics/world/Bots.h"

#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/FolkNames.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/web/WebApi.h"
#include "platform/base/Numbers.h"
#include "schema/arms_model.h"
#include "schema/mount_model.h"
#include "schema/scene.h"
#include "schema/title.h"
#include "schema/wing_model.h"

namespace dev {
namespace {

constexpr int FIELD_MAP = 102;
constexpr int MAN_SKILLS[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int WOMAN_SKILLS[] = {8, 9, 10, 11, 12, 13, 14};
constexpr double BOT_REST = 1.2;
constexpr float BOT_SPEED = 260;
constexpr float BOT_ROAMING = 420;
constexpr float BOT_REACH = 130;
constexpr int HIGHEST_BOT_VIP = 6;
constexpr double TITLED_SHARE = 0.5;

}  // namespace

Bots::Bots(Server& server) : Topic(server), _world(server.topic<World>()) {
    for (int number = 1; number <= server.options().bots; ++number) addBot(number);
}

void Bots::addBot(int number) {
    Random& random = _server.random();
    // Two bots in three go to the field: of six, numbers 3 and 6 stay on the home map.
    const bool isInField = number % 3 != 0;
    const int mapId = isInField ? FIELD_MAP : World::HOME_MAP;
    Vec2 home = _world.entranceOf(mapId);
    if (isInField) {
        const SceneMonsterPoint& point = random.pick(ConfigManager::getScene(mapId)->monsterpoint);
        home = _world.fromTable(mapId, point.posx, point.posy);
    }
    addBotOn(number, mapId, home);
}

void Bots::addHunter(int mapId) {
    // _bots never shrinks, so numbering runs on from the constructor's: after 10 bots the first
    // hunter is number 11.
    addBotOn(static_cast<int>(_bots.size()) + 1, mapId, _world.entranceOf(mapId));
}

void Bots::addBotOn(int number, int mapId, Vec2 home) {
    Random& random = _server.random();
    const int sex = random.between(1, 2);
    // One roll feeds both isRide and ride_status, so that they agree.
    const int rides = random.chance(0.5);
    const int fameTitle = random.chance(TITLED_SHARE) ? random.pick(conf(table::suffix_title).rows()).id : 0;
    const int level = random.between(5, 60);
    const MapPlayerRecord looks{.name = folkName(Folk::BOT, number, sex),
                                .sex = sex,
                                .job = sex,
                                .level = level,
                                .fight = Players::fightAtLevel(level),
                                .vip = random.between(0, HIGHEST_BOT_VIP),
                                .avatar = sex == 2 ? 2001 : 1001,
                                .dress = 10'000 + 1000 * sex,
                                .weapon = random.pick(conf(table::arms_model).rows()).id,
                                .ride = random.pick(conf(table::mount_model).rows()).id,
                                .wing = random.pick(conf(table::wing_model).rows()).id,
                                .isRide = rides,
                                .ride_status = rides,
                                .suffix_title_id = fameTitle,
                                .master_serverid = SERVER_ID};
    // Combat subtracts defense from the scaled attack but takes at least 1: a blow of 1500 costs a
    // bot 500, one of 800 costs it 1.
    Actor& bot = _world.add({.mapId = mapId,
                             .position = _world.randomPointNear(mapId, home, BOT_ROAMING),
                             .hp = 5000,
                             .maxHp = 5000,
                             .attack = 50,
                             .defense = 1000,
                             .speed = BOT_SPEED,
                             .record = looks,
                             .home = home});
    _server.topic<Guilds>().enrolBot(bot);
    _bots.emplace_back(&bot);
}

void Bots::lend(const Actor& bot, bool isLent) {
    if (isLent) {
        _lent.insert(bot.id);
    } else {
        _lent.erase(bot.id);
    }
}

void Bots::update(double) {
    for (const auto& bot : _bots) {
        // The null check comes first, as the other tests dereference the bot.
        if (!bot || isLent(*bot) || bot->goal || _server.now() < bot->restsUntil) continue;
        // The rest, 1.2 to 2.4 seconds, counts from the decision and not from the end of the walk
        // that it starts.
        bot->restsUntil = _server.now() + _server.random().real(BOT_REST, 2 * BOT_REST);
        // They never fall.
        bot->hp = bot->maxHp;
        think(*bot);
    }
}

Ptr<Actor> Bots::nearestMonster(const Actor& bot) const {
    Ptr<Actor> nearest;
    // Both the search radius and the best distance so far: monsters at 300, 200 and 250 yield the
    // one at 200, and one at exactly 420 is passed over.
    float distance = BOT_ROAMING;
    for (const auto actor : _world.actorsOn(bot.place())) {
        const auto monster = actor->as<MapMonsterRecord>();
        if (!monster || !monster->is_attacked || actor->position.distance(bot.position) >= distance) continue;
        nearest = actor;
        distance = actor->position.distance(bot.position);
    }
    return nearest;
}

void Bots::think(Actor& bot) {
    const auto monster = nearestMonster(bot);
    if (monster && standsToStrike(_world, bot, *monster, BOT_REACH)) {
        // Both arrays must keep the same length, or this would decay to a pointer and countOf
        // would have no array to measure.
        const auto& skills = bot.as<MapPlayerRecord>()->sex == 1 ? MAN_SKILLS : WOMAN_SKILLS;
        const int skill = skills[_server.random().between(0, countOf(skills) - 1)];
        // A direct cast skips the cooldown and reach checks of onSkill, so only the rest set in
        // update paces the blows.
        return _server.topic<Combat>().cast(bot, skill, monster->position, {monster->id});
    }
    if (monster && _world.walk(bot, strikingPlace(_world, bot, *monster, BOT_REACH))) return;
    // Reached with no monster near, or when the walk towards one returns false.
    _world.walk(bot, _world.randomPointNear(bot.mapId, bot.home, BOT_ROAMING));
}

}  // namespace dev
