/*
 * Adds the bots of both camps and decides what each does next. They are listed in _fighters beside
 * the players, so shielding, kills and scores work for them by the same rules. Once actsAt has
 * come, update calls thinkBot: a dead bot waits to revive, a walking one walks on, and a free one
 * picks a fighter nearby or else a building, then strikes it or walks up to it.
 */
#include "devserver/server/Server.h"
#include "devserver/topics/areaWar/WarField.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/FolkNames.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"

namespace dev {
namespace {

constexpr int BOT_SKILLS[] = {1, 2, 3};
constexpr int BOT_LEVEL = 60;
constexpr std::int64_t BOT_LIFE = 3000;
constexpr std::int64_t BOT_ATTACK = 160;
constexpr float BOT_SPEED = 240;
constexpr double BOT_REST = 1.0;
/// How near a bot goes to hit.
constexpr float BOT_REACH = 160;
// Enemy fighters at this distance or farther are ignored, and the bot turns to the buildings
// instead.
constexpr float BOT_NOTICE = 320;
constexpr int RELIVE_AFTER_A_MOMENT = 2;

}  // namespace

void WarField::addBots(int camp) {
    for (int number = 1; number <= BOTS_A_CAMP; ++number) {
        // Numbers 1, 2 and 3 give sexes 2, 1 and 2; job, avatar and dress follow from the same
        // value.
        const int sex = number % 2 + 1;
        Actor& bot = world().add({.mapId = MAP,
                                  .copy = _copy,
                                  .position = world().randomPointNear(MAP, baseOf(camp), 2 * BASE_SPREAD),
                                  .hp = BOT_LIFE,
                                  .maxHp = BOT_LIFE,
                                  .attack = BOT_ATTACK,
                                  .defense = 40,
                                  .speed = BOT_SPEED,
                                  .record = MapPlayerRecord{.camp = camp,
                                                            .name = folkName(Folk::WAR_GUARD, ++_botNumber, sex),
                                                            .sex = sex,
                                                            .job = sex,
                                                            .level = BOT_LEVEL,
                                                            .fight = Players::fightAtLevel(BOT_LEVEL),
                                                            .avatar = sex == 2 ? 2001 : 1001,
                                                            .dress = 10'000 + 1000 * sex},
                                  .home = baseOf(camp)});
        // Without this entry the bot would have no camp: nearestEnemy relies on finding it, and
        // shields and gain look it up too.
        _fighters[bot.id] = {
            .id = bot.id, .name = bot.as<MapPlayerRecord>()->name.value_or(""), .camp = camp, .bot = &bot};
    }
}

Ptr<Actor> WarField::nextGoal(int camp) const {
    Ptr<Actor> flag;
    for (const WarBuilding& building : _buildings) {
        // A protected building is no goal until the coefficient reaches it: with protect 30 it is
        // passed over at 20 and taken at 30.
        if (!building.actor || !building.actor->isAlive() || building.protect > _destroyK) continue;
        if (building.type == AreaWarConst::Totem && _totemCamp != camp) return building.actor;
        if (building.camp == camp || building.type == AreaWarConst::Totem) continue;
        if (building.type == AreaWarConst::Tower) return building.actor;
        // The flag is only remembered, so it becomes the goal when no open tower and no totem to
        // take is left.
        flag = building.actor;
    }
    return flag;
}

Ptr<Actor> WarField::nearestEnemy(const Actor& bot) const {
    const auto self = _fighters.find(bot.id);
    Ptr<Actor> nearest;
    float distance = BOT_NOTICE;
    for (const auto actor : world().actorsOn(place())) {
        const auto other = _fighters.find(actor->id);
        // Buildings and pets are not in _fighters, so they drop out here.
        if (other == _fighters.end() || other->second.camp == self->second.camp || !actor->isAlive()) continue;
        if (actor->position.distance(bot.position) >= distance) continue;
        nearest = actor;
        distance = actor->position.distance(bot.position);
    }
    return nearest;
}

void WarField::thinkBot(WarFighter& bot, double now) {
    Actor& actor = *bot.bot;
    // Set before any return, so each path costs the bot the same rest.
    bot.actsAt = now + BOT_REST;
    if (!actor.isAlive()) {
        // onFighterDown sets revivesAt; the bot stands up at its first thought from then on, and
        // acts again at the next one.
        if (now < bot.revivesAt) return;
        actor.hp = actor.maxHp;
        world().relocate(actor, place(), world().randomPointNear(MAP, baseOf(bot.camp), BASE_SPREAD));
        const auto [x, y] = actor.point();
        world().broadcast(place(), SC_MAP_PLAYER_RELIVE{actor.id, x, y, actor.hp, RELIVE_AFTER_A_MOMENT});
        return;
    }
    // A bot under way does not choose anew, so it finishes its walk even if an enemy comes near.
    if (actor.goal) return;
    Ptr<Actor> target = nearestEnemy(actor);
    if (!target) target = nextGoal(bot.camp);
    if (!target) return;
    if (standsToStrike(world(), actor, *target, BOT_REACH)) {
        const int skill = BOT_SKILLS[_server.random().between(0, std::ssize(BOT_SKILLS) - 1)];
        return _server.topic<Combat>().cast(actor, skill, target->position, {target->id});
    }
    world().walk(actor, strikingPlace(world(), actor, *target, BOT_REACH));
}

bool WarField::putBotInTank(int camp) {
    for (auto& [id, entry] : _fighters) {
        // A dead bot is passed over, since its fall has just cost it any tank it had.
        if (entry.bot && entry.camp == camp && entry.tankType == 0 && entry.bot->isAlive()) {
            ++entry.tanks;
            setTank(entry, AreaWarConst::Atk);
            return true;
        }
    }
    return false;
}

}  // namespace dev
