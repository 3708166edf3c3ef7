/*
 * Ties one shared boss to the period that the Hall reports as running. On a change of period,
 * update finishes the old one and begins the new; while the boss stands, onWounded gathers damage
 * by striker, and onGone turns that record into awards. The period stays in _boss after the boss
 * falls, which keeps update from spawning it again before the period ends. Clients learn of it
 * through infoFor, built afresh each time: everyone hears when a period changes or the boss falls,
 * and those on a boss map as its life moves.
 */
#include "devserver/topics/bossFamily/WorldBosses.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/ReturnPoint.h"
#include "devserver/topics/world/WaysIn.h"
#include "schema/scene.h"
#include "schema/worldboss.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

namespace NoticeState = PlayHallDefine::ActivityNoticeState;

// Entering remembers a place through this object and sendBack uses the same one, so both work
// under one name.
const ReturnPoint BOSS_MAP_RETURN{"worldboss"};
// Sent as is_live while the boss stands; 0 goes out before it appears and after it falls.
constexpr int BOSS_STANDS = 1;

// Matches the map of any row, not just the running period's, so players are still recognised on a
// boss map once its period has ended.
bool isWorldBossMap(int mapId) {
    const auto& rows = ConfigManager::getWorldBossConfig();
    return std::ranges::any_of(rows, [mapId](const WorldBossRow& row) { return row.map_id == mapId; });
}

}  // namespace

WorldBosses::WorldBosses(Server& server) : Topic(server), _world(server.topic<World>()) {
    Combat& combat = server.topic<Combat>();
    combat.wounded.connect({this, &WorldBosses::onWounded});
    combat.monsterGone.connect({this, &WorldBosses::onGone});
    combat.playerDying.connect({this, &WorldBosses::onDying});
    _world.mapEntered.connect({this, &WorldBosses::onMapEntered});
    server.on(this, &WorldBosses::onAsk);
    server.on(this, &WorldBosses::onEnter);
    server.on(this, &WorldBosses::onLeaveMap);
    addGmCommands();
}

void WorldBosses::addGmCommands() {
    _server.topic<Gm>().add("首领之家", "击杀正在进行的世界首领（记为自己击杀）", "worldbosskill",
                            [this](Session& session, const Gm::Arguments&) { killFor(session); });
}

// Asks the Hall at each call and caches nothing, so just after a change it can differ from
// _boss.period until the next update. Should two periods run at once, the first row of the table
// wins.
int WorldBosses::runningPeriod() const {
    const Hall& hall = _server.topic<Hall>();
    for (const WorldBossRow& row : ConfigManager::getWorldBossConfig()) {
        if (hall.stateOf(row.id) == NoticeState::Start) return row.id;
    }
    return 0;
}

int WorldBosses::shownPeriod() const {
    if (const int running = runningPeriod()) return running;
    const Hall& hall = _server.topic<Hall>();
    for (const WorldBossRow& row : ConfigManager::getWorldBossConfig()) {
        const int state = hall.stateOf(row.id);
        // The first such row is taken, so the table's order decides which coming period is shown
        // as the next.
        if (state == NoticeState::NoStart || state == NoticeState::Ready) return row.id;
    }
    return 0;
}

// The period is compared on every tick, ahead of the interval, so begin and finish do not wait for
// the life report.
void WorldBosses::update(double dt) {
    const int running = runningPeriod();
    if (running != _boss.period) {
        // Must come before begin, because finish empties _boss and would wipe the new boss.
        // Periods that follow each other without a gap pass through both in one tick.
        if (_boss.period != 0) finish();
        if (const auto row = ConfigManager::getWorldBossConfig(running)) begin(*row);
        tellEveryone();
    }
    if (!_lifeInterval.passed(dt, 1)) return;
    const auto boss = _boss.actor.get();
    // A fall is not reported from here: onGone has emptied the actor by then and tells everyone
    // itself.
    if (boss && boss->hp != _boss.lastToldHp) tellBossMap();
}

void WorldBosses::begin(const WorldBossRow& period) {
    // A whole new Boss drops the damage and last striker of the period before; the deaths and the
    // joined are kept outside it and need clearing of their own.
    _boss = {.period = period.id};
    _deaths.clear();
    _joined.clear();
    Actor& actor = _server.topic<Monsters>().spawnOn(period.map_id, period.boss_tid,
                                                     _world.fromTable(period.map_id, period.pos_x, period.pos_y));
    // One boss a period: it must not come back by itself after its strikers have been paid.
    actor.respawns = false;
    _boss.actor = &actor;
    _boss.lastToldHp = actor.hp;
}

void WorldBosses::finish() {
    if (const auto boss = _boss.actor.get()) _world.remove(*boss);
    _boss = {};
    for (const auto& session : _server.players()) {
        if (isOnBossMap(*session)) sendBack(*session);
    }
}

// Only the shared map, copy 0, counts. A session without an actor is on no map at all.
bool WorldBosses::isOnBossMap(Session& session) const {
    const auto actor = _world.actorOf(session);
    return actor && actor->copy == 0 && isWorldBossMap(actor->mapId);
}

void WorldBosses::onEntry(Session& session) {
    session.send(infoFor(session));
}

void WorldBosses::onAsk(Session& session, const CS_WORLD_BOSS_INFO&) {
    session.send(infoFor(session));
}

void WorldBosses::onMapEntered(Session& session) {
    if (!isOnBossMap(session)) return;
    // One who was away when the period ended comes back to an empty map, and is sent on from it.
    if (runningPeriod() == 0) return sendBack(session);
    session.send(infoFor(session));
}

void WorldBosses::onEnter(Session& session, const CS_ENTER_WORLD_BOSS&) {
    const int period = runningPeriod();
    const auto row = ConfigManager::getWorldBossConfig(period);
    if (!row) return session.refuse(CS_ENTER_WORLD_BOSS::ID, text::ActivityNotStarted);
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::WorldBoss, CS_ENTER_WORLD_BOSS::ID)) return;
    if (_server.topic<Hall>().refusesBelowLevel(session, period, CS_ENTER_WORLD_BOSS::ID)) return;
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_ENTER_WORLD_BOSS::ID, *refusal);
    const auto player = _world.actorOf(session);
    // These requests are dropped without a refusal. The check stands ahead of remember, since one
    // who asks again from the boss map would otherwise have that map stored as the place to go
    // back to.
    if (!player || !player->isAlive() || isOnBossMap(session)) return;
    // Back, when the period ends, to where the player came from.
    BOSS_MAP_RETURN.remember(_world, session, *player);
    // The insert succeeds only for the first entry, so leaving and entering again counts as one
    // participation in the period.
    if (_joined.insert(session.character->id()).second) _server.topic<Hall>().takePart(session, period);
    _world.changeMap(session, row->map_id, _world.entranceOf(row->map_id));
}

void WorldBosses::onLeaveMap(Session& session, const CS_LEAVE_WORLD_BOSS&) {
    // Only the boss's map has this way out, and the dead take it only when they have revived; from elsewhere it would
    // carry the player off for nothing.
    const auto player = _world.actorOf(session);
    if (player && player->isAlive() && isOnBossMap(session)) sendBack(session);
}

void WorldBosses::sendBack(Session& session) {
    BOSS_MAP_RETURN.sendBack(_world, session, isWorldBossMap);
}

void WorldBosses::onWounded(Actor& caster, Actor& target, std::int64_t damage) {
    if (!_boss.actor || _boss.actor.get() != &target) return;
    // A pet strikes for its master.
    const std::string striker = caster.session ? caster.session->character->id() : caster.id;
    // A caster without a session is booked under its own id, and is paid only if that id turns out
    // to be a player's.
    _boss.damage[striker] += damage;
    _boss.lastStriker = striker;
}

void WorldBosses::onGone(Actor& monster) {
    if (!_boss.actor || _boss.actor.get() != &monster) return;
    // Cleared before the awards go out, so a second report of the same monster stops at the check
    // above, and tellEveryone shows the boss as fallen.
    _boss.actor = nullptr;
    if (const auto row = ConfigManager::getWorldBossConfig(_boss.period)) payStrikers(*row);
    tellEveryone();
}

// The award is not shared out by damage: one who dealt 1 and one who dealt 5000 get the same
// items. A striker with no session at this moment is skipped, and nothing is kept for him.
void WorldBosses::payStrikers(const WorldBossRow& period) {
    // The last striker may have left the world or be no player; the name is then sent empty.
    const auto killer = _world.find(_boss.lastStriker);
    const auto looks = killer ? killer->as<MapPlayerRecord>() : nullptr;
    SC_WORLD_BOSS_KILLED killed{.boss_tid = period.boss_tid,
                                .killer_name = looks ? looks->name.value_or(std::string()) : std::string(),
                                .awards = awardItems(period.award)};
    for (const auto& [striker, dealt] : _boss.damage) {
        const auto session = _server.playerOf(striker);
        if (!session || dealt <= 0) continue;
        _server.topic<Bag>().give(*session, killed.awards, BagDefine::SourceType::GM);
        session->send(killed);
    }
}

// Books the boss's remaining life as the player's own damage, so a boss with 300 life left adds
// 300 to his record, then announces the fall so that onGone pays him along with the others.
void WorldBosses::killFor(Session& session) {
    // Kept in a local, because onGone clears _boss.actor during the emit and the removal still
    // needs the boss.
    const auto boss = _boss.actor.get();
    if (!boss) return;
    const std::string& self = session.character->id();
    _boss.damage[self] += boss->hp;
    _boss.lastStriker = self;
    _server.topic<Combat>().monsterGone.emit(*boss);
    _world.remove(*boss);
}

void WorldBosses::onDying(Actor& /*killer*/, Actor& dead, SC_PLAYER_DEAD& report) {
    if (!dead.session || !isOnBossMap(*dead.session)) return;
    const int deaths = ++_deaths[dead.session->character->id()];
    // The count already includes this death, so the first one waits for reviveWaitAfter(1).
    report.relive_time = _server.wholeNow() + Combat::reviveWaitAfter(deaths);
    // Before the report of the death, so that the revival's window shows the new count.
    dead.session->send(infoFor(*dead.session));
}

SC_WORLD_BOSS_INFO WorldBosses::infoFor(Session& session) const {
    const int period = shownPeriod();
    const auto row = ConfigManager::getWorldBossConfig(period);
    if (!row) return {};
    // Between periods the shown one is still to come and _boss is not its own, so no boss is
    // reported and max_hp comes from lifeOf. The same holds after a fall, but there the end time
    // and the player's deaths are still sent.
    const auto boss = _boss.period == period ? _boss.actor.get() : nullptr;
    const bool isRunning = period == runningPeriod();
    const auto deaths = session.character ? _deaths.find(session.character->id()) : _deaths.end();
    return {.activity_id = period,
            .boss_tid = row->boss_tid,
            .is_live = boss ? BOSS_STANDS : 0,
            .hp = boss ? boss->hp : 0,
            .max_hp = boss ? boss->maxHp : Monsters::lifeOf(row->boss_tid),
            .end_time = isRunning ? _server.topic<Hall>().endOfToday(period) : 0,
            .die_count = isRunning && deaths != _deaths.end() ? deaths->second : 0};
}

void WorldBosses::tellEveryone() {
    // Noted here as well, so that the next life report does not repeat the same value.
    if (const auto boss = _boss.actor.get()) _boss.lastToldHp = boss->hp;
    for (const auto& session : _server.players()) session->send(infoFor(*session));
}

void WorldBosses::tellBossMap() {
    _boss.lastToldHp = _boss.actor ? _boss.actor->hp : 0;
    for (const auto& session : _server.players()) {
        if (isOnBossMap(*session)) session->send(infoFor(*session));
    }
}

}  // namespace dev
