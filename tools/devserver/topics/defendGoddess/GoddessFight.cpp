/*
 * Runs a guild's fight from its opening to the payout. step drives it about once a second: an
 * announced wave is spawned, its invaders walk, strike or explode, and when none is left the wave
 * is cleared, which announces the next or finishes the fight. Kills arrive through onMonsterGone
 * and explosions through explodeDue, and both end in removeInvader, where a cleared wave is
 * noticed. The fight keeps the ids of its goddess and invaders and looks the actors up at each
 * use, since they can be gone by then. finish counts the attempt and pays, so it is called only
 * while the state is Fighting.
 */
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "schema/goddess_fight.h"
#include "schema/guild_goddess.h"
#include "zelgame/bag/model/constData/BagDefine.h"

namespace dev {
namespace {

constexpr int GODDESS = 400001;
constexpr std::int64_t GODDESS_LIFE = 60000;
/// Each wave's monsters are the stronger by this share of their life.
constexpr double WAVE_GROWTH = 0.25;
/// How far from its gate a monster comes.
constexpr float GATE_SPREAD = 120;
/// The god power of a kill is its stage row's, this many times.
constexpr std::int64_t POWER_A_KILL = 10;
constexpr float STRIKE_RANGE = 140;
/// An invader stops this share of its reach short of the goddess.
constexpr float STAND_SHARE = 0.7F;
// Counted for each invader by itself, in its strikesAt.
constexpr double STRIKE_SECONDS = 2;
// A strike takes this plus HIT_A_WAVE for each wave, less the cut for the goddess's level: at wave
// 5 and level 10 that is (300 + 300) * 0.5 = 300.
constexpr std::int64_t HIT_BASE = 300;
constexpr std::int64_t HIT_A_WAVE = 60;
// The level times this must stay below 1, or a strike would take nothing or even heal her;
// TopLevel, at 10, halves it.
constexpr double CUT_A_LEVEL = 0.05;
// In waves 4, 8, 12 and so on the first monster spawned is a bomb.
constexpr int BOMB_EVERY = 4;
constexpr int BOMB_SECONDS = 3;
// A share of her full life, whatever the wave or her level: 4800 of 60000.
constexpr double BOMB_SHARE = 0.08;
constexpr int EXP_ITEM = 10006;
constexpr int TOKEN = Guilds::GUILD_TOKEN_TID;
constexpr std::int64_t EXP_A_STAGE = 1500;
constexpr std::int64_t TOKENS_A_STAGE = 5;

}  // namespace

// Row 0 of the table is the goddess herself, so gate n is row n + 1; spawnWave relies on that
// offset to find a gate's monster.
std::vector<Vec2> GoddessDefence::gates() const {
    std::vector<Vec2> points;
    const auto& rows = conf(table::goddess_monster_config).rows();
    for (std::size_t at = 1; at < rows.size(); ++at)
        points.push_back({static_cast<float>(rows[at].pos.x), static_cast<float>(rows[at].pos.y)});
    return points;
}

Vec2 GoddessDefence::goddessPoint() const {
    const auto& rows = conf(table::goddess_monster_config).rows();
    return rows.empty() ? Vec2{} : Vec2{static_cast<float>(rows.front().pos.x), static_cast<float>(rows.front().pos.y)};
}

Ptr<Actor> GoddessDefence::goddessOf(const Fight& fight) const {
    return _server.topic<World>().find(fight.goddessId);
}

// Replaces the guild's fight with a fresh one that waits for its start; power, level, cooldowns
// and paid stages begin anew. The old Fight is destroyed here, so pointers to it die, and guildId
// must not refer to the old fight's own string, as it is read afterwards.
GoddessDefence::Fight& GoddessDefence::openFight(const std::string& guildId, int copy) {
    if (const auto old = fightOf(guildId)) {
        // The copy may be the same one as before, and would otherwise hold two goddesses.
        if (const auto goddess = goddessOf(*old)) _server.topic<World>().remove(*goddess);
    }
    auto& fight = _fights[guildId];
    fight = std::make_unique<Fight>();
    fight->guildId = guildId;
    fight->copy = copy;
    fight->startAt = _server.wholeNow() + StartSeconds;
    placeGoddess(*fight);
    bringHelpers(*fight);
    // Members who stayed on the copy after the last fight have to learn of the new goddess; one
    // who is just arriving gets the list from onArrived too.
    for (const auto& session : onCopy(*fight)) sendMonsters(*fight, *session);
    return *fight;
}

void GoddessDefence::placeGoddess(Fight& fight) {
    Actor& goddess =
        _server.topic<World>().add({.mapId = SanctuaryMap,
                                    .copy = fight.copy,
                                    .position = goddessPoint(),
                                    .hp = GODDESS_LIFE,
                                    .maxHp = GODDESS_LIFE,
                                    .record = MapMonsterRecord{.tid = GODDESS, .type = 9, .is_attacked = 0},
                                    .home = goddessPoint(),
                                    .respawns = false});
    fight.goddessId = goddess.id;
}

// Expects a fight fresh from openFight, with its wave still 0. The attempt is not counted here but
// when the fight finishes or its copy is removed.
void GoddessDefence::begin(Fight& fight) {
    fight.state = Fighting;
    // Taken before any wave is cleared, because waveCleared raises the record during the fight and
    // settle needs the old value to tell a new record.
    fight.bestBefore = recordOf(fight.guildId).best;
    fight.startTime = _server.wholeNow();
    announceWave(fight);
    sendTrace(fight);
    for (const auto& member : onlineMembers(fight.guildId)) member->send(panelFor(*member));
}

// The wave's number goes up at the warning, ten seconds before its monsters come. Until then
// spawnAt is not 0, which tells removeInvader that an empty list is not a cleared wave.
void GoddessDefence::announceWave(Fight& fight) {
    ++fight.wave;
    fight.spawnAt = _server.wholeNow() + WarningMilliseconds / 1000;
    for (const auto& session : onCopy(fight))
        session->send(SC_HEARSAY_MONSTER{.wave = fight.wave, .countdown = WarningMilliseconds});
}

void GoddessDefence::spawnWave(Fight& fight) {
    // Marks the wave as spawned: step will not spawn it again, and from now on an empty list of
    // invaders clears it.
    fight.spawnAt = 0;
    Monsters& monsters = _server.topic<Monsters>();
    World& world = _server.topic<World>();
    const auto& rows = conf(table::goddess_monster_config).rows();
    const std::vector<Vec2> points = gates();
    // One monster fewer than there are gates, and one more every third wave. With 4 gates, waves 1
    // and 2 bring 3, wave 3 brings 4, and wave 6 brings 5, the fifth from the first gate again.
    const int count = static_cast<int>(points.size()) - 1 + fight.wave / 3;
    SC_ADD_MONS added;
    for (int at = 0; at < count && !points.empty(); ++at) {
        const std::size_t gate = at % points.size();
        const int tid = rows[gate + 1].monster;
        Actor& monster = monsters.spawnOn({SanctuaryMap, fight.copy}, tid,
                                          world.randomPointNear(SanctuaryMap, points.at(gate), GATE_SPREAD));
        // Wave 1 has the plain life, wave 5 has 1 + 0.25 * 4 = 2 times as much.
        const double strength = 1 + WAVE_GROWTH * (fight.wave - 1);
        monster.maxHp = static_cast<std::int64_t>(static_cast<double>(monster.maxHp) * strength);
        monster.hp = monster.maxHp;
        monster.home = goddessPoint();
        const bool bombs = fight.wave % BOMB_EVERY == 0 && at == 0;
        fight.invaders.push_back({.id = monster.id, .tid = tid, .explodesAt = 0});
        // -1 marks a bomb whose fuse is not lit yet. moveInvaders lights it, so the notice goes
        // out after the members have been told of the monster.
        if (bombs) fight.invaders.back().explodesAt = -1;
        added.list.push_back(
            {.mon_id = monster.id, .mon_tid = tid, .pos = GoddessPoint{monster.point().x, monster.point().y}});
    }
    for (const auto& session : onCopy(fight)) {
        for (const Vec2 gate : points)
            session->send(SC_MON_APPEAR_POS{.pos = {static_cast<int>(gate.x), static_cast<int>(gate.y)}});
        session->send(added);
    }
}

void GoddessDefence::step(Fight& fight) {
    const std::int64_t now = _server.wholeNow();
    // A fight that falls due while the activity is closed or clearing is not dropped; it is tried
    // again at the next step.
    if (fight.state == NotFighting && now >= fight.startAt && isOpen() && !isClearing()) begin(fight);
    if (fight.state != Fighting) return;
    if (fight.spawnAt != 0 && now >= fight.spawnAt) spawnWave(fight);
    const auto goddess = goddessOf(fight);
    if (goddess) {
        moveInvaders(fight, *goddess);
        explodeDue(fight, *goddess);
    }
    driveHelpers(fight);
    const bool isTimeUp = now - fight.startTime >= FightSeconds;
    // An explosion above may have cleared the last wave and finished the fight already; finishing
    // it again would use a second attempt.
    if (fight.state != Fighting) return;
    if (!goddess || goddess->hp <= 0 || isTimeUp) return finish(fight);
    sendTrace(fight);
}

// They walk to the goddess along the roads from their gates unless a player has drawn them off, and strike her once
// they stand by her.
void GoddessDefence::moveInvaders(Fight& fight, Actor& goddess) {
    World& world = _server.topic<World>();
    SC_MOVE_MONS moved;
    for (Invader& invader : fight.invaders) {
        const auto monster = world.find(invader.id);
        if (!monster) continue;
        // Lights the fuse once: the time set here is positive, so later steps pass this by.
        if (invader.explodesAt < 0) {
            invader.explodesAt = _server.wholeNow() + BOMB_SECONDS;
            for (const auto& session : onCopy(fight)) session->send(SC_EXPLODE_NOTICE{.number = fight.wave});
        }
        // A walk ends 140 * 0.7 = 98 from her, well inside the strike range. One that already has
        // a goal is not sent again, and one within range strikes even if it has a target.
        const float distance = monster->position.distance(goddess.position);
        if (distance > STRIKE_RANGE && !monster->target && !monster->goal)
            world.walkRoute(*monster, goddess.position, STRIKE_RANGE * STAND_SHARE);
        if (distance <= STRIKE_RANGE) strikeGoddess(fight, invader, goddess);
        moved.list.push_back({.mon_id = invader.id,
                              .mon_tid = invader.tid,
                              .pos = GoddessPoint{monster->point().x, monster->point().y}});
    }
    for (const auto& session : onCopy(fight)) session->send(moved);
}

// Takes at most one bomb a call, which is enough as a wave has one. It goes off wherever it
// stands, and is used up even while the goddess is invincible.
void GoddessDefence::explodeDue(Fight& fight, Actor& goddess) {
    const auto due = std::ranges::find_if(fight.invaders, [now = _server.wholeNow()](const Invader& invader) {
        return invader.explodesAt > 0 && now >= invader.explodesAt;
    });
    if (due == fight.invaders.end()) return;
    if (_server.wholeNow() >= fight.invincibleUntil)
        goddess.hp -= static_cast<std::int64_t>(static_cast<double>(goddess.maxHp) * BOMB_SHARE);
    // Copied because removeInvader erases the entry that due points to.
    const std::string id = due->id;
    World& world = _server.topic<World>();
    if (const auto monster = world.find(id)) world.remove(*monster);
    removeInvader(fight, id);
}

void GoddessDefence::strikeGoddess(Fight& fight, Invader& invader, Actor& goddess) {
    if (_server.now() < invader.strikesAt) return;
    // Set before the check for invincibility, so a strike that she shrugs off is spent and the
    // invader waits its two seconds again.
    invader.strikesAt = _server.now() + STRIKE_SECONDS;
    if (_server.wholeNow() < fight.invincibleUntil) return;
    const double cut = 1 - CUT_A_LEVEL * fight.level;
    goddess.hp -= static_cast<std::int64_t>(static_cast<double>(HIT_BASE + HIT_A_WAVE * fight.wave) * cut);
    goddess.hp = std::max<std::int64_t>(0, goddess.hp);
}

// A negative count never meets zero on its way down, so it kills all that stand; 0 kills none.
void GoddessDefence::kill(Session& session, int count) {
    const auto fight = fightOf(session);
    const auto player = _server.topic<World>().actorOf(session);
    if (!fight || !player) return;
    // Works on a copy, since a kill comes back through onMonsterGone and erases from the fight's
    // own list.
    const std::vector<Invader> invaders = fight->invaders;
    for (const Invader& invader : invaders) {
        if (count-- == 0) break;
        if (const auto monster = _server.topic<World>().find(invader.id))
            _server.topic<Combat>().hurt(*monster, monster->hp, *player);
    }
}

// Hears of monsters from every map, so it first looks for the fight that lists this one; the
// others are ignored.
void GoddessDefence::onMonsterGone(Actor& monster) {
    for (auto& [guildId, fight] : _fights) {
        if (std::ranges::none_of(fight->invaders, [&monster](const Invader& one) { return one.id == monster.id; }))
            continue;
        // Read before removeInvader, which may clear the wave and raise its number: the kill is
        // paid by the wave it belongs to. A row with godpower 3 gives 30.
        const auto row = stageRow(std::max(1, fight->wave));
        fight->power += (row ? row->godpower : 1) * POWER_A_KILL;
        removeInvader(*fight, monster.id);
        sendTrace(*fight);
        return;
    }
}

void GoddessDefence::removeInvader(Fight& fight, const std::string& id) {
    const auto invader = std::ranges::find(fight.invaders, id, &Invader::id);
    if (invader == fight.invaders.end()) return;
    // Built before the erase, while the entry's tid can still be read.
    const SC_REMOVE_MONS removed{.list = {{.mon_id = id, .mon_tid = invader->tid}}};
    fight.invaders.erase(invader);
    for (const auto& session : onCopy(fight)) session->send(removed);
    if (fight.invaders.empty() && fight.spawnAt == 0 && fight.state == Fighting) waveCleared(fight);
}

void GoddessDefence::waveCleared(Fight& fight) {
    // A stage is a wave cleared to the last monster; the wave being fought does not count. The
    // best is raised in memory at once and written to the file by finish.
    fight.reached = fight.wave;
    Record& record = recordOf(fight.guildId);
    record.best = std::max(record.best, fight.reached);
    const int stages = static_cast<int>(conf(table::guild_goddess_config).rows().size());
    if (fight.reached >= stages) return finish(fight);
    announceWave(fight);
}

void GoddessDefence::finish(Fight& fight) {
    // Counted on the day the fight ends: recordOf resets the count when the day has changed, so a
    // fight across midnight uses an attempt of the new day.
    ++recordOf(fight.guildId).used;
    save();
    // Set before the monsters are taken away, as removeInvader clears a wave only in a fight that
    // is Fighting.
    fight.state = Ended;
    World& world = _server.topic<World>();
    SC_REMOVE_MONS removed;
    for (const Invader& invader : fight.invaders) {
        removed.list.push_back({.mon_id = invader.id, .mon_tid = invader.tid});
        if (const auto monster = world.find(invader.id)) world.remove(*monster);
    }
    fight.invaders.clear();
    for (const auto& session : onCopy(fight)) {
        session->send(removed);
        settle(fight, *session);
    }
    sendTrace(fight);
    sendHelpersHome(fight);
    for (const auto& member : onlineMembers(fight.guildId)) member->send(panelFor(*member));
}

// Each member takes the stages reached while he was there, each once in a fight.
void GoddessDefence::settle(Fight& fight, Session& session) {
    std::vector<RewardRecord> rewards;
    int& paid = fight.paidStages[session.character->id()];
    // One who came after stage 2 and stays until stage 5 has 3 unpaid: 4500 of EXP_ITEM and 15
    // tokens. With nothing unpaid the result is still sent, with an empty award list.
    const int unpaid = fight.reached - paid;
    if (unpaid > 0) {
        rewards.push_back({.tid = EXP_ITEM, .num = EXP_A_STAGE * unpaid});
        rewards.push_back({.tid = TOKEN, .num = TOKENS_A_STAGE * unpaid});
        _server.topic<Bag>().give(session, rewards, BagDefine::SourceType::GM);
        paid = fight.reached;
    }
    const SC_CALC_PANEL result{.passStage = fight.reached,
                               .is_record = fight.reached > fight.bestBefore ? 1 : 0,
                               .awardList = rewards,
                               .fightTime = static_cast<int>(_server.wholeNow() - fight.startTime)};
    // What is sent over the connection being cut may not reach him, so the result is kept for
    // onEntry to send. The rewards themselves are already given.
    if (&session == _cut) _missedResults[session.character->id()] = result;
    session.send(result);
}

void GoddessDefence::sendCooldowns(const Fight& fight) {
    const SC_SKILL_CD cooldowns{.list = fight.cooldowns};
    for (const auto& session : onCopy(fight)) session->send(cooldowns);
}

// Without a receiver it goes to everyone on the copy. Ended is told as NotFighting, and a goddess
// who is gone shows no life; an explosion can take her below zero, hence the floor.
void GoddessDefence::sendTrace(const Fight& fight, Ptr<Session> to) {
    const auto goddess = goddessOf(fight);
    const SC_TRACE_PANEL trace{.state = fight.state == Fighting ? Fighting : NotFighting,
                               .guardBoss = {.boss_tid = GODDESS,
                                             .boss_lv = fight.level,
                                             .cur_hp = goddess ? std::max<std::int64_t>(0, goddess->hp) : 0,
                                             .max_hp = goddess ? goddess->maxHp : GODDESS_LIFE},
                               .power = fight.power,
                               .last_time = _server.wholeNow(),
                               .mon_stage = fight.wave,
                               .start_time = fight.startTime};
    if (to) return to->send(trace);
    for (const auto& session : onCopy(fight)) session->send(trace);
}

// Gives the goddess and the standing invaders at their present points, for one who has not
// followed the earlier messages.
void GoddessDefence::sendMonsters(const Fight& fight, Session& to) {
    World& world = _server.topic<World>();
    SC_ADD_MONS all;
    if (const auto goddess = goddessOf(fight))
        all.list.push_back(
            {.mon_id = goddess->id, .mon_tid = GODDESS, .pos = GoddessPoint{goddess->point().x, goddess->point().y}});
    for (const Invader& invader : fight.invaders) {
        if (const auto monster = world.find(invader.id))
            all.list.push_back({.mon_id = invader.id,
                                .mon_tid = invader.tid,
                                .pos = GoddessPoint{monster->point().x, monster->point().y}});
    }
    to.send(all);
}

// The guild's own bots come first, then any that stroll about.
}  // namespace dev
