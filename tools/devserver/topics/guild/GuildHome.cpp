/*
 * Runs a guild's home map: entering and leaving it, the guild boss fought there with its shield,
 * damage ranking and chests, and the bonfire that gives experience. The guild's id ties the parts
 * together, as it names both the guild's own copy of the map and its entry in _fights. summonBoss
 * opens a fight, the wounds reported by Combat are booked to the players who struck, and the fight
 * ends either with the kill, which leaves chests, or with the end of the activity, which sends the
 * boss away. Summoning holds the map copy and both endings release it. The update call drives
 * whatever depends on time: lapsing chests, warmth, rankings and the boss's departure.
 */
#include "devserver/topics/guild/GuildHome.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/server/Ranking.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/guild/GuildBosses.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "schema/guild.h"
#include "schema/guild_boss_config.h"
#include "schema/monster.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

constexpr Vec2 BOSS_GROUND{920, 768};
constexpr double RANK_SECONDS = 3;
/// The share of the boss's health, in percent, below which the guild's shield may show.
constexpr int SHIELD_PROGRESS = 30;
// Lets soak compare percentages by multiplying both sides, so no integer division rounds the
// threshold.
constexpr std::int64_t PERCENT = 100;
/// The guild's shield for each level of the guild.
constexpr std::int64_t SHIELD_A_LEVEL = 2000;
// Both scale with the monster's level: a boss of level 50 has 200000 health and 400 attack.
constexpr std::int64_t BOSS_HP_A_LEVEL = 4000;
constexpr std::int64_t BOSS_ATTACK_A_LEVEL = 8;
/// The boss's chests stand this long after the kill.
constexpr std::int64_t CHESTS_STAY_SECONDS = 120;
// The chests take consecutive monster ids from here, 540101 to 540103, and an id without a row in
// the monster table is skipped.
constexpr int FIRST_CHEST = 540101;
constexpr int CHESTS = 3;
/// Apart enough that their names do not run into each other, in a row below the boss's ground.
constexpr float CHEST_STEP = 170;
constexpr float CHEST_DROP = 90;
/// The bonfire warms every player on the home map during the activity, the more after each play of the day.
constexpr double WARMTH_SECONDS = 10;
constexpr std::int64_t WARMTH_EXP = 200;
constexpr int BONFIRE_PLAYS = 3;
// The cost_type in a bonfire row that is charged in copper; every other value is charged in gold.
constexpr int COPPER_COST = 7;

}  // namespace

GuildHome::GuildHome(Server& server) : Topic(server) {
    server.on(this, &GuildHome::onEnterMap);
    server.on(this, &GuildHome::onLeaveMap);
    server.on(this, &GuildHome::onBonfirePlay);
    Combat& combat = server.topic<Combat>();
    // The amount the signal reports is ignored, since onWounded works out the loss from the boss's
    // health.
    combat.wounded.connect({*this, [this](Actor& caster, Actor& target, std::int64_t) { onWounded(caster, target); }});
    combat.monsterGone.connect({*this, [this](Actor& monster) { onBossKilled(monster); }});
    addGmCommands();
    combat.gathered.connect({*this, [this](Session& session, Actor& thing) { onGathered(session, thing); }});
}

// The one key for both the map copy and _fights. It has to stay the guild's id, because the loops
// over _fights pass it back to the store to find the guild.
std::string GuildHome::guildKey(const Guild& guild) {
    return guild.record.id;
}

// Each guild has its own copy of the home, picked by guildKey, so members meet one another and not
// other guilds. A player without a guild gets no answer.
void GuildHome::onEnterMap(Session& session, const CS_GUILD_ENTERMAP&) {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (!guild) return;
    // An escort goes its road on foot, and the home is no stop on it.
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_GUILD_ENTERMAP::ID, *refusal);
    if (liesDead(_server, session)) return;
    World& world = _server.topic<World>();
    world.enterCopy(session, HOME_MAP, guildKey(*guild), world.entranceOf(HOME_MAP));
}

void GuildHome::onLeaveMap(Session& session, const CS_GUILD_LEAVEMAP&) {
    // Only the home is left this way: a dungeon, an arena or a war field is left by its own way out, which settles it.
    if (baseData(session).map_id != HOME_MAP) return;
    _server.topic<World>().leaveCopy(session);
}

// A boss needs a home copy that already exists, a row in the monster table and no other boss of
// this guild still out.
bool GuildHome::canSummonBoss(const Guild& guild, int tid) const {
    return _server.topic<World>().copyOf(HOME_MAP, guildKey(guild)) != 0 && conf(table::monster).find(tid) &&
           !isBossOut(guild);
}

// Checks canSummonBoss again itself, which is why the copy and the monster row are used below
// without further checks.
bool GuildHome::summonBoss(Guild& guild, int tid) {
    if (!canSummonBoss(guild, tid)) return false;
    World& world = _server.topic<World>();
    const int copy = world.copyOf(HOME_MAP, guildKey(guild));
    const auto row = conf(table::monster).find(tid);
    // A row of level 0 still gives a boss with 4000 health rather than none.
    const std::int64_t hp = BOSS_HP_A_LEVEL * std::max(1, row->level);
    Actor& boss = world.add({.mapId = HOME_MAP,
                             .copy = copy,
                             .position = BOSS_GROUND,
                             .hp = hp,
                             .maxHp = hp,
                             .attack = BOSS_ATTACK_A_LEVEL * row->level,
                             .defense = row->level,
                             .record = MapMonsterRecord{.tid = tid, .type = row->type, .is_attacked = true},
                             .home = BOSS_GROUND});
    // The home keeps its boss while nobody stands there, until the boss falls or its activity ends.
    world.holdCopy({HOME_MAP, copy});
    const std::int64_t shield = SHIELD_A_LEVEL * std::max(1, guild.record.level);
    // The starting health is kept as the baseline against which onWounded measures the first blow.
    _fights[guildKey(guild)] = {
        .bossId = boss.id, .tid = tid, .health = hp, .shieldTotal = shield, .shieldLeft = shield};
    // Needs the entry just made in _fights, and shows the members the new boss without waiting for
    // the next ranking interval.
    tellHurtRank(guild);
    return true;
}

// Expects the blow to be already taken off target.hp and compares it with the health noted after
// the last one. Say a boss of 30000 falls from 10000 to 8800 with 500 of shield left: 1200 was
// taken, 500 is soaked and given back, the striker is credited with 700, and 9300 becomes the new
// baseline.
void GuildHome::onWounded(Actor& caster, Actor& target) {
    for (auto& [guildId, fight] : _fights) {
        if (fight.bossId != target.id) continue;
        // A blow counts for the health it took, less what the shield soaked up; what went past the last of the
        // boss's health counts for nothing, and a pet's blow for nobody, though it takes health too.
        const std::int64_t taken = std::max<std::int64_t>(0, fight.health - target.hp);
        const auto guild = _server.topic<Guilds>().store().find(guildId);
        const std::int64_t soaked = guild ? soak(*guild, fight, target, taken) : 0;
        // Even a blow that the shield soaks up whole creates an entry of 0, and that is enough to
        // count as having taken part when the boss falls.
        if (caster.session) fight.damage[caster.session->character->id()] += taken - soaked;
        // Must follow soak, which raises the boss's health; an earlier baseline would miss that
        // and credit the next blow with too little.
        fight.health = target.hp;
    }
}

// Returns how much of the blow the shield absorbed and gives that much health back to the boss.
// With 200000 maximum health it starts to work at 60000, the threshold itself included, and it
// stops for good once shieldLeft reaches 0, unless a command refills it.
std::int64_t GuildHome::soak(Guild& guild, Fight& fight, Actor& boss, std::int64_t taken) {
    if (fight.shieldLeft <= 0 || boss.hp * PERCENT > boss.maxHp * SHIELD_PROGRESS) return 0;
    const std::int64_t soaked = std::min(fight.shieldLeft, taken);
    fight.shieldLeft -= soaked;
    boss.hp += soaked;
    const SC_GUILD_BOSS_BUFF buff{.total = fight.shieldTotal, .left = fight.shieldLeft};
    for (const auto& session : _server.players()) {
        if (guild.member(session->character->id())) session->send(buff);
    }
    return soaked;
}

// Sends the guild's online members the standing of the fight, and nothing when no fight is on. A
// boss no longer in the world is shown with zero health, and a striker who has since left the
// guild stays listed with an empty name.
void GuildHome::tellHurtRank(Guild& guild) {
    const auto fight = _fights.find(guildKey(guild));
    if (fight == _fights.end()) return;
    const auto boss = _server.topic<World>().find(fight->second.bossId);
    SC_GUILD_BOSS_HURT_RANK rank{.boss_tid = fight->second.tid,
                                 .max_hp = boss ? boss->maxHp : 0,
                                 .cur_hp = boss ? boss->hp : 0,
                                 .shield_progress = SHIELD_PROGRESS};
    for (const auto& [playerId, damage] : fight->second.damage) {
        const auto member = guild.member(playerId);
        rank.list.push_back({.player_id = playerId, .player_name = member ? member->player_name : "", .hurt = damage});
    }
    // Sorted before the second message copies the list, so both carry the same order.
    rankHighestFirst(rank.list, &GuildBossRankRecord::hurt);
    const SC_HURT_BOSS_RANK_LIST ranking{.list = rank.list};
    for (const auto& session : _server.players()) {
        if (!guild.member(session->character->id())) continue;
        session->send(rank);
        session->send(ranking);
    }
}

// Called for every monster that goes, and acts only when its id belongs to a fight.
void GuildHome::onBossKilled(Actor& monster) {
    for (auto fight = _fights.begin(); fight != _fights.end(); ++fight) {
        if (fight->second.bossId != monster.id) continue;
        const auto guild = _server.topic<Guilds>().store().find(fight->first);
        // The last ranking has to go out while the fight is still in _fights, where tellHurtRank
        // looks it up.
        if (guild) tellHurtRank(*guild);
        // Everyone who struck the boss has taken part in the guild's boss of the day.
        for (const auto& struck : fight->second.damage) {
            // Credit goes only to those online at the moment of the kill; the others are passed
            // over.
            const auto fighter = _server.playerOf(struck.first);
            if (!fighter) continue;
            _server.topic<Treasure>().count(*fighter, TrumpDefine::WayType::BPBoss);
            _server.topic<Hall>().takePart(*fighter, PlayHallDefine::ActivityIdList::GuildBoss);
        }
        // Both are copied because the erase below destroys the entry they come from. It also
        // invalidates the iterator, so the loop has to end with the return and not go on.
        const int tid = fight->second.tid;
        const std::string guildId = fight->first;
        _fights.erase(fight);
        if (guild) placeChests(*guild, tid);
        if (guild) _server.topic<GuildBosses>().bossKilled(*guild);
        World& world = _server.topic<World>();
        // Undoes the hold taken in summonBoss, and comes last so that the copy is still held while
        // the chests are set down.
        world.releaseCopy({HOME_MAP, world.copyOf(HOME_MAP, guildId)});
        return;
    }
}

// Sets the chests in a row centred on the boss's ground, at x 750, 920 and 1090 with y 678.
// Without a home copy none are placed; without a row for the boss they stand but carry award id 0.
void GuildHome::placeChests(Guild& guild, int bossTid) {
    World& world = _server.topic<World>();
    const int copy = world.copyOf(HOME_MAP, guildKey(guild));
    const auto row = conf(table::guild_boss_config).find(bossTid);
    if (copy == 0) return;
    const std::int64_t gone = _server.wholeNow() + CHESTS_STAY_SECONDS;
    for (int chest = 0; chest < CHESTS; ++chest) {
        const int tid = FIRST_CHEST + chest;
        const auto thing = conf(table::monster).find(tid);
        if (!thing) continue;
        const Vec2 place{BOSS_GROUND.x + CHEST_STEP * static_cast<float>(chest - 1), BOSS_GROUND.y - CHEST_DROP};
        Actor& added = world.add({.mapId = HOME_MAP,
                                  .copy = copy,
                                  .position = place,
                                  .record = MapMonsterRecord{.tid = tid, .type = thing->type},
                                  .home = place});
        // The award is fixed now, since the fight that knew the boss is already erased when a
        // chest is gathered.
        _chests.push_back({.thingId = added.id, .tid = tid, .gone = gone, .awardId = row ? row->drop_award : 0});
    }
    for (const auto& session : _server.players()) {
        if (guild.member(session->character->id())) session->send(SC_BOX_DISAPPEAR_TIME{.time = gone});
    }
}

// Hears of everything gathered in the world and ignores what is not one of its chests. The record
// is dropped with the award, so a chest pays once.
void GuildHome::onGathered(Session& session, Actor& thing) {
    const auto chest = std::ranges::find(_chests, thing.id, &Chest::thingId);
    if (chest == _chests.end()) return;
    _server.topic<Bag>().giveAward(session, chest->awardId, BagDefine::SourceType::GM);
    _chests.erase(chest);
}

// A chest lapses in the very second noted as gone. One whose actor has already left the world just
// loses its record.
void GuildHome::removeLapsedChests() {
    World& world = _server.topic<World>();
    std::erase_if(_chests, [&](const Chest& chest) {
        if (chest.gone > _server.wholeNow()) return false;
        if (const auto thing = world.find(chest.thingId)) world.remove(*thing);
        return true;
    });
}

bool GuildHome::isRunning() const {
    return _server.topic<Hall>().stateOf(PlayHallDefine::ActivityIdList::GuildBoss) ==
           PlayHallDefine::ActivityNoticeState::Start;
}

// Creates the player's entry on first use and starts it afresh when the day differs, which clears
// both the plays and the experience total. Reading through here keeps yesterday's plays from
// counting today.
GuildHome::Bonfire& GuildHome::bonfireOf(const std::string& playerId) {
    Bonfire& bonfire = _bonfires[playerId];
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    if (bonfire.day != today) bonfire = {.day = today};
    return bonfire;
}

void GuildHome::sendBonfire(Session& session) {
    const Bonfire& bonfire = bonfireOf(session.character->id());
    session.send(SC_GUILD_BONFIRE_TIMES{.times = bonfire.plays});
}

// A play needs a known kind, the running activity, one of the day's three plays left and the
// player on the home map. If any is lacking the request is dropped silently; only a lack of money
// is answered with a refusal.
void GuildHome::onBonfirePlay(Session& session, const CS_GUILD_BONFIRE_PLAY& request) {
    Bonfire& bonfire = bonfireOf(session.character->id());
    const auto row = conf(table::guild_bonfire).find(request.kind);
    const auto actor = _server.topic<World>().actorOf(session);
    if (!row || !isRunning() || bonfire.plays >= BONFIRE_PLAYS || !actor || actor->mapId != HOME_MAP) return;
    const int currency = row->cost_type == COPPER_COST ? AttributeConsts::UPDATE_COPPER : AttributeConsts::UPDATE_GOLD;
    if (!_server.topic<Purse>().spend(session, currency, row->cost_num))
        return session.refuse(CS_GUILD_BONFIRE_PLAY::ID, currency == AttributeConsts::UPDATE_COPPER
                                                             ? text::SkillCopperShort
                                                             : text::NotEnoughGold);
    // Counted after the payment, so a failed one costs no play. Each play raises the experience of
    // every later round of warmth.
    ++bonfire.plays;
    sendBonfire(session);
}

void GuildHome::warmAtTheBonfire() {
    if (!isRunning()) return;
    for (const auto& session : _server.players()) {
        const auto actor = _server.topic<World>().actorOf(*session);
        if (!actor || actor->mapId != HOME_MAP || actor->copy == 0) continue;
        Bonfire& bonfire = bonfireOf(session->character->id());
        // 200 without a play, then 400, 600 and 800 after the first, second and third.
        const std::int64_t gained = WARMTH_EXP * (1 + bonfire.plays);
        bonfire.total += gained;
        _server.topic<Players>().addExp(*session, gained);
        session->send(SC_GUILD_BONFIRE_EXP{.total = bonfire.total, .gained = gained});
    }
}

// Ends every open fight without chests or credit, and reports the boss as escaped to each guild
// that still exists. The copy is released even when the guild is gone.
void GuildHome::letStandingBossesGo() {
    World& world = _server.topic<World>();
    // Empties _fights before anything else happens, so code called from the loop finds no open
    // fight and cannot disturb the iteration.
    for (const auto& [guildId, fight] : std::exchange(_fights, {})) {
        if (const auto boss = world.find(fight.bossId)) world.remove(*boss);
        if (const auto guild = _server.topic<Guilds>().store().find(guildId))
            _server.topic<GuildBosses>().bossEscaped(*guild);
        world.releaseCopy({HOME_MAP, world.copyOf(HOME_MAP, guildId)});
    }
}

// Bosses leave first, so no ranking goes out for a fight whose activity has ended.
void GuildHome::update(double dt) {
    if (!_fights.empty() && !isRunning()) letStandingBossesGo();
    removeLapsedChests();
    if (_warmthInterval.passed(dt, WARMTH_SECONDS)) warmAtTheBonfire();
    // Returns early between rankings; a step that must run on every update belongs above this
    // line.
    if (!_ranksInterval.passed(dt, RANK_SECONDS)) return;
    for (const auto& [guildId, fight] : _fights) {
        if (const auto guild = _server.topic<Guilds>().store().find(guildId)) tellHurtRank(*guild);
    }
}

}  // namespace dev

namespace dev {

void GuildHome::addGmCommands() {
    _server.topic<Gm>().add(
        "帮派", "设置帮派神兽护盾剩余值", "bossshield 0", [this](Session& session, const Gm::Arguments& arguments) {
            // Without a guild or an open fight the command does nothing. The value is held between
            // 0 and the shield's total, and 0 stops the soaking at once.
            const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
            const auto fight = guild ? _fights.find(guildKey(*guild)) : _fights.end();
            if (fight == _fights.end()) return;
            fight->second.shieldLeft = std::clamp<std::int64_t>(arguments.get(0, 0), 0, fight->second.shieldTotal);
            session.send(SC_GUILD_BOSS_BUFF{.total = fight->second.shieldTotal, .left = fight->second.shieldLeft});
        });
}

}  // namespace dev
