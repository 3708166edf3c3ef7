/*
 * Carries a player's dungeon run from the request to the report. A request goes through apply and
 * check to enter, which stores the run in _runs under the character's id and moves the player to a
 * copy of the mission's map; the arrival there, in onMapEntered, places the monsters. The run is
 * then marked passed or failed, finish moves it to _ended, and onReport tells a passed one from
 * there or from _runs. What differs between kinds of dungeon is asked of the rule's kind object at
 * each stage. An entry in _runs means the player is on a run, so it must exist before he is moved
 * in and be gone before he is moved out.
 */
#include "devserver/topics/dup/Dungeons.h"

#include <algorithm>
#include <utility>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/dup/DupRules.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "schema/dup_config.h"
#include "schema/scene.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/task/model/TaskDefine.h"

namespace dev {
namespace {

// Measured in update's dt; a run out of time fails at the first check at or after its end, not at
// the exact moment.
constexpr double CHECK_INTERVAL = 1;
/// When neither the dungeon nor its first mission names its time.
constexpr int DEFAULT_SECONDS = 600;

// A map the config does not know counts as no dungeon; the map checks below answer false for it
// too.
bool isDungeonMap(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return scene && MapConsts::isDungeonType(scene->type);
}

/// On a map where players fight by camps, those of a run stand on one side and its monsters on the other.
bool isFoughtByCamps(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return scene && scene->type == MapConsts::MAP_TYPE_CROSS_MUL_DUPLICATE;
}
// Given just on maps that isFoughtByCamps accepts; elsewhere players and monsters both get
// CAMP_NIL.
constexpr int PLAYERS_CAMP = 1;
constexpr int MONSTERS_CAMP = 2;

bool isFieldMap(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return scene && scene->type == MapConsts::MAP_TYPE_EXTRATERRITORIAL_WAR;
}

bool isNormalMap(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return scene && (scene->type == MapConsts::MAP_TYPE_NORMAL || scene->type == MapConsts::MAP_TYPE_SAFE);
}

// The dungeon's own time wins, then the first mission's; later missions are not looked at. A
// total_time of 0 with a first mission of 300 gives 300, and 0 in both gives 600.
int secondsOf(const DupConfigRow& row) {
    if (row.total_time > 0) return row.total_time;
    if (!row.mission_list.empty() && row.mission_list.front().total_time > 0)
        return row.mission_list.front().total_time;
    return DEFAULT_SECONDS;
}

/// The dungeon of the kind that comes before this one, by id; 0 for the first.
int previousStage(const DupConfigRow& row) {
    int previous = 0;
    for (const DupConfigRow& other : ConfigManager::getDupCfg()) {
        // Takes the highest of the lower ids, so neither gaps nor the order of the rows matter:
        // among 201, 203 and 207 of one type, 207 gives 203 and 201 gives 0.
        if (other.type == row.type && other.id < row.id) previous = std::max(previous, other.id);
    }
    return previous;
}

}  // namespace

Dungeons::Dungeons(Server& server) : Topic(server), _world(server.topic<World>()) {
    server.on(this, &Dungeons::onApply);
    server.on(this, &Dungeons::onExit);
    server.on(this, &Dungeons::onReport);
    server.on(this, &Dungeons::onSweep);
    server.on(this, &Dungeons::onNext);
    _world.mapEntered.connect({this, &Dungeons::onMapEntered});
    server.topic<Combat>().monsterKilled.connect({this, &Dungeons::onKilled});
    server.topic<Combat>().monsterGone.connect({this, &Dungeons::onGone});
    server.topic<Combat>().wounded.connect({this, &Dungeons::onWounded});
    server.topic<Combat>().fell.connect({this, &Dungeons::onFell});
    server.topic<Days>().newDay.connect({this, &Dungeons::onNewDay});
    addGmCommands();
    loadAwardGroups();
}

void Dungeons::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // Goes straight to enter, past the level, map, daily and stage rules of check. A run in
    // progress is still refused, because enter would write over its entry in _runs.
    gm.add("副本", "进入副本", "dup 201", [this](Session& session, const auto& arguments) {
        const int dupId = arguments.get(0, 0);
        if (!ConfigManager::getDupCfg(dupId) || !dupRuleOf(ConfigManager::getDupCfg(dupId)->type))
            return session.send(SC_DUP_APPLY{NoSuchDungeon, dupId});
        if (runOf(session)) return session.send(SC_DUP_APPLY{AlreadyInside, dupId});
        enter(session, dupId);
    });
    gm.add("副本", "重置副本次数", "dupreset", [this](Session& session, const auto&) {
        savesOf(*session.character).resetDay();
        sendPanels(session);
    });
}

// Built anew at each call so that it carries the current day, by which the daily runs are counted.
DupSaves Dungeons::savesOf(Character& character) {
    return {character, _server.topic<Days>().today()};
}

// Goes by the map alone, not by a run: a player may stand on a dungeon map with no run, as after a
// restart.
bool Dungeons::isInside(const Session& session) {
    return session.character && isDungeonMap(baseData(*session.character).map_id);
}

bool Dungeons::isOnOpenMap(const Session& session) {
    return session.character && isNormalMap(baseData(*session.character).map_id);
}

// Null without a character or a run. The result refers to the entry in _runs, so changes through
// it stay, and it must not be used once finish has erased the entry.
Ptr<DupRun> Dungeons::runOf(const Session& session) {
    if (!session.character) return nullptr;
    return findIn(_runs, session.character->id());
}

// Empty when the run has no current mission or when its owner has no copy of that mission's map;
// copy 0 stands for no copy.
std::optional<Place> Dungeons::placeOf(const DupRun& run) const {
    const auto mission = run.mission();
    if (!mission) return std::nullopt;
    const int copy = _world.copyOf(mission->map_id, run.owner);
    if (copy == 0) return std::nullopt;
    return Place(mission->map_id, copy);
}

void Dungeons::onApply(Session& session, const CS_DUP_APPLY& request) {
    apply(session, request.dup_id, request.pay_flag == 1);
}

void Dungeons::apply(Session& session, int dupId, bool paysForPlace) {
    // One who lies dead revives first, where he fell, in a dungeon too.
    if (liesDead(_server, session)) return;
    const auto row = ConfigManager::getDupCfg(dupId);
    const auto rule = row ? dupRuleOf(row->type) : nullptr;
    // A kind may take the entry over here, before any check; nothing more is sent then. An unknown
    // dungeon has no rule and falls through to check, which refuses it.
    if (rule && rule->kind->isEnteredByAnother(*this, session, *row)) return;
    const Refusal refusal = check(session, dupId, Way::FromOutside, paysForPlace);
    if (refusal != Granted) return session.send(SC_DUP_APPLY{refusal, dupId});
    enter(session, dupId, {}, paysForPlace);
}

// Returns the first refusal met, so the order decides which reason the player is told. GoingOn
// skips the tests for a run in progress, the map and an escort, since that player is still inside
// his passed run.
Dungeons::Refusal Dungeons::check(Session& session, int dupId, Way way, bool paysForPlace) {
    const auto row = ConfigManager::getDupCfg(dupId);
    const auto rule = row ? dupRuleOf(row->type) : nullptr;
    if (!rule || row->mission_list.empty()) return NoSuchDungeon;
    const bool fromOutside = way == Way::FromOutside;
    if (fromOutside && runOf(session)) return AlreadyInside;
    Character& character = *session.character;
    // An empty min_lv sets no limit; otherwise its first value is the lowest level let in.
    if (!row->min_lv.empty() && baseData(character).level < row->min_lv.front()) return LevelTooLow;
    const int from = baseData(character).map_id;
    if (fromOutside && (rule->fromField ? !isFieldMap(from) : !isNormalMap(from))) return WrongMap;
    // An escort on its way stays on the open map.
    if (fromOutside && _server.topic<Escorts>().isEscorting(character)) return Escorting;
    // A kind's function opens by the player's level too, and may be above its dungeons' own.
    if (rule->function != 0 && !Progress::isOpen(character, rule->function)) return LevelTooLow;
    // The kind's own answer: 0 lets the check go on, any other number is passed on as the
    // refusal's code.
    if (const int own = rule->kind->checkEntry(*this, session, *row, paysForPlace); own != 0)
        return static_cast<Refusal>(own);
    if (rule->checksVip && _server.topic<Recharge>().vipLevel(character) < row->vip_lv) return VipTooLow;
    DupSaves saves = savesOf(character);
    // A dailyRuns of 0 means no limit. With 3, a player who has 2 runs today may enter and one who
    // has 3 may not, unless the kind lets him run past them.
    if (rule->dailyRuns > 0 && saves.runsToday(runKeyOf(*rule, dupId)) >= rule->dailyRuns &&
        !rule->kind->mayRunPastItsRuns(*this, session))
        return NoRunsLeft;
    if (rule->nextStageOnly) {
        const int previous = previousStage(*row);
        if (previous != 0 && !saves.hasCleared(previous)) return PreviousStageFirst;
    }
    return Granted;
}

// Leads from a passed run straight into another dungeon of the same kind, without going out
// between them. Any other request is dropped without an answer, while a refusal by check is told.
void Dungeons::onNext(Session& session, const CS_DUP_NEXT& request) {
    if (liesDead(_server, session)) return;
    const auto run = runOf(session);
    const auto row = ConfigManager::getDupCfg(request.dup_id);
    if (!run || !run->passed || !row || row->type != run->type) return;
    if (const Refusal refusal = check(session, request.dup_id, Way::GoingOn); refusal != Granted)
        return session.send(SC_DUP_APPLY{refusal, request.dup_id});
    // The old run does not go through finish here, so its kind is told of the end directly.
    dupRuleOf(run->type)->kind->onEnd(*this, session, *run);
    // Copied before enter, which writes the new run over this same entry and erases the
    // character's entry in _ended; for that reason the copy is put into _ended after enter, not
    // before.
    DupRun finished = *run;
    enter(session, request.dup_id, finished.owner);
    // The passed run is still reported when the player asks.
    if (!finished.reported) _ended[session.character->id()] = std::move(finished);
}

// Does not ask check: a caller that wants the rules kept must do so first. It tests just that the
// dungeon has a rule and a mission, which the move below relies on.
void Dungeons::enter(Session& session, int dupId, std::optional<std::string> owner, bool paysForPlace) {
    const auto row = ConfigManager::getDupCfg(dupId);
    const auto rule = row ? dupRuleOf(row->type) : nullptr;
    if (!rule || row->mission_list.empty()) return session.send(SC_DUP_APPLY{NoSuchDungeon, dupId});
    Character& character = *session.character;
    DupSaves saves = savesOf(character);
    const std::int64_t now = _server.wholeNow();
    // All times are moved on by the begin count-down: entering at 1000 with 5 seconds of it and
    // 600 to run, the run starts at 1005 and ends at 1605. firstClear is read now, because pass
    // marks the dungeon cleared later and the run must still know it was the first time.
    DupRun& run = _runs[character.id()] = {
        .row = row.get(),
        .dupId = dupId,
        .type = row->type,
        .owner = owner.value_or(rule->kind->copyOwner(*this, session, dupId)),
        .startedAt = now + rule->beginSeconds,
        .waveAt = now + rule->beginSeconds,
        .endsAt = now + rule->beginSeconds + rule->kind->runSeconds(*this, session, secondsOf(*row)),
        .firstClear = !saves.hasCleared(dupId),
        .paidForPlace = paysForPlace};
    joinFellows(run);
    // An earlier run that was not yet reported is given up here.
    _ended.erase(character.id());
    // Counted at entry, so a run that fails or is left early uses up one of the day's runs too.
    // The key must be the one check reads.
    saves.countRun(runKeyOf(*rule, dupId));
    session.send(SC_DUP_APPLY{Granted, dupId});
    if (rule->sendsEnterCd) session.send(SC_DUP_ENTER_CD{dupId, rule->beginSeconds});
    // The run is already in _runs, where onMapEntered looks for it; without it the arrival would
    // place no monsters.
    moveTo(session, run, *run.mission());
    rule->kind->onEnter(*this, session, run);
}

void Dungeons::moveTo(Session& session, const DupRun& run, const DupMissionRecord& mission) {
    // A start of 0, 0 in the table means none is given, and the map's entrance is used; one
    // coordinate other than 0 is enough to count as a start.
    const bool hasStart = mission.pos_x != 0 || mission.pos_y != 0;
    const Vec2 start =
        hasStart ? _world.fromTable(mission.map_id, mission.pos_x, mission.pos_y) : _world.entranceOf(mission.map_id);
    _world.enterCopy(session, mission.map_id, run.owner, start);
}

void Dungeons::onMapEntered(Session& session) {
    const auto actor = _world.actorOf(session);
    if (!actor) return;
    const auto run = runOf(session);
    const bool takesSide = run && actor->copy != 0 && isFoughtByCamps(actor->mapId);
    // Set at each arrival, on open maps too, so that a player who comes out of a camp dungeon
    // loses his side.
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_ATTRIB_CAMP,
                                 takesSide ? PLAYERS_CAMP : BattleConsts::CAMP_NIL);
    if (!run) {
        // A dungeon map without a run to fight, as after the server restarted: nothing to stay for.
        if (isDungeonMap(actor->mapId) && actor->copy == 0)
            _world.changeMap(session, World::HOME_MAP, _world.entranceOf(World::HOME_MAP));
        return;
    }
    if (actor->copy == 0) {
        // The player has gone out by another way than the exit.
        return finish(session, *run);
    }
    const auto mission = run->mission();
    // On a copy of some map other than the current mission's, nothing is placed and no trace is
    // sent.
    if (!mission || actor->mapId != mission->map_id) return;
    // A wave still waiting out its pause comes with its end, for everyone on the copy at once.
    if (run->spawnedOn != actor->copy && !run->waveWaits) {
        if (isPlacedByAnother(session, *run, actor->copy)) {
            // A fellow's arrival placed the monsters already.
            run->spawnedOn = actor->copy;
        } else {
            // This sets spawnedOn to the copy, so arriving on the same copy again does not place
            // the monsters a second time.
            spawnMission(*run, actor->place());
        }
    }
    dupRuleOf(run->type)->kind->onArrive(*this, session, *run);
    sendTrace(session);
}

void Dungeons::spawnMission(DupRun& run, Place place) {
    // The monsters wait out the begin count-down, or the pause before their wave.
    const auto restsUntil = static_cast<double>(std::max(run.startedAt, run.waveAt));
    // Kills noted so far belong to the monsters placed before and must not count for these.
    run.killed.clear();
    run.spawnedOn = place.copy;
    Monsters& monsters = _server.topic<Monsters>();
    const int camp = isFoughtByCamps(place.mapId) ? MONSTERS_CAMP : BattleConsts::CAMP_NIL;
    // Needs a current mission, which onMapEntered has made sure of before it calls.
    for (const DupMonsterEntry& entry : run.mission()->mon_list) {
        Actor& monster = monsters.spawnOn(place, entry.key,
                                          _world.fromTable(place.mapId, entry.value.born_x, entry.value.born_y), camp);
        // The later of the two times holds: with a start at 1005 and a wave at 1030, the monsters
        // rest until 1030.
        monster.restsUntil = restsUntil;
    }
}

// With runsByKind, all dungeons of a type share one count, so a run of one uses up a run of the
// others; otherwise each dungeon is counted by its own id.
int Dungeons::runKeyOf(const DupRule& rule, int dupId) const {
    const auto row = ConfigManager::getDupCfg(dupId);
    return rule.runsByKind && row ? DupSaves::kindKey(row->type) : dupId;
}

// A whole pass clears all missions and brings the cleared mark, the task goals, the passed signal
// and the prompt. One that ends early gets its awards, onPass and the trace alone, and counts the
// missions before the current one: ended in mission 4, it has cleared 3.
void Dungeons::pass(Session& session, DupRun& run, bool isWhole) {
    run.cleared = isWhole ? static_cast<int>(run.row->mission_list.size()) : run.missionIndex - 1;
    // Must be set before onReport is called below: for a kind that ends early on report, an
    // unpassed run would be sent into pass again.
    run.passed = true;
    run.passedAt = _server.wholeNow();
    giveAwards(session, run, isWhole);
    if (isWhole) {
        savesOf(*session.character).markCleared(run.dupId);
        Tasks& tasks = _server.topic<Tasks>();
        for (const int goal : {TaskTarget::TyroDup, TaskTarget::BountyCommon})
            tasks.countGoal(session, goal, run.dupId);
    }
    const auto rule = dupRuleOf(run.type);
    rule->kind->onPass(*this, session, run);
    if (isWhole) {
        passed.emit(session, run);
        _server.topic<Treasure>().countDungeon(session, run.type);
        session.send(SC_DUP_PASS_PROMPT{rule->passSeconds});
    }
    sendTrace(session);
    // Limited to whole passes because an early end comes from onReport itself, which goes on to
    // send the report.
    if (isWhole && rule->reportsAtPass) onReport(session, {});
}

void Dungeons::update(double dt) {
    if (!_checkInterval.passed(dt, CHECK_INTERVAL)) return;
    const std::int64_t now = _server.wholeNow();
    for (const auto session : _server.players()) {
        const auto run = runOf(*session);
        if (!run) continue;
        tellTheBegin(*session, *run);
        bringWaitingWave(*session, *run);
        // A failed run stays in _runs until the player leaves, so without the test of failed the
        // exit prompt would be sent again at each check.
        if (!run->passed && !run->failed && now >= run->endsAt) fail(*session, *run);
    }
}

void Dungeons::tellTheBegin(Session& session, DupRun& run) {
    if (run.isBegunTold || _server.wholeNow() < run.startedAt) return;
    // Set for kinds that send no second trace too, so the start is handled once in each run.
    run.isBegunTold = true;
    if (dupRuleOf(run.type)->tracesAgainAtBegin) sendTrace(session);
}

void Dungeons::onFell(Actor& /*killer*/, Actor& fallen) {
    // A fallen monster has no session and is passed over. Just the fallen player's own run fails
    // here.
    Session* const session = fallen.session.get();
    const auto run = session ? runOf(*session) : nullptr;
    // On a room's map a fallen player revives as on the open maps, and the room fights on.
    if (!run || run->passed || run->failed || isFoughtByCamps(fallen.mapId)) return;
    fail(*session, *run);
}

// Moves nobody: the player stays on the copy with his run until he leaves.
void Dungeons::fail(Session& session, DupRun& run) {
    run.failed = true;
    session.send(SC_DUP_EXIT_PROMPT{.advanceType = 0, .dup_type = run.type, .dup_id = run.dupId});
}

void Dungeons::onExit(Session& session, const CS_DUP_EXIT&) {
    // The way out of a dungeon leaves a dungeon only: another mode's copy is left by that mode's own way.
    if (runOf(session) || isInside(session)) leave(session);
}

void Dungeons::leave(Session& session) {
    // Finished before the move, so that onMapEntered finds no run outside and does not finish it a
    // second time. It also comes before the left signal, whose listeners therefore see the run as
    // ended.
    if (const auto run = runOf(session)) finish(session, *run);
    left.emit(session);
    // One who fell inside goes out alive: outside, no revive window waits for him.
    _server.topic<Combat>().standUp(session);
    if (_world.leaveCopy(session)) return;
    // Off a copy, a dungeon map has no way back: home is the way out.
    if (isDungeonMap(baseData(session).map_id))
        _world.changeMap(session, World::HOME_MAP, _world.entranceOf(World::HOME_MAP));
}

// The kind is told while the run is still in _runs. The run is copied to _ended before the erase,
// as the parameter refers to the erased entry; callers must not touch it afterwards. Unpassed runs
// are kept as well, but onReport sends nothing for them.
void Dungeons::finish(Session& session, DupRun& run) {
    dupRuleOf(run.type)->kind->onEnd(*this, session, run);
    const std::string id = session.character->id();
    _ended[id] = run;
    _runs.erase(id);
}

void Dungeons::onReport(Session& session, const CS_DUP_REPORT&) {
    const std::string& id = session.character->id();
    Ptr<DupRun> run = runOf(session);
    // An advance run that the player ends early is paid for what it has cleared.
    if (run && !run->passed && dupRuleOf(run->type)->kind->endsEarlyOnReport()) pass(session, *run, false);
    // One still inside his passed run is told its report again when he asks, so that its result window, should it
    // have gone, comes back to take him out; it pays nothing.
    const bool isInsideIt = run && run->passed;
    // Outside, or in a new run not yet passed, the report is that of the run kept in _ended; this
    // is how a player who went on with onNext still gets the last one.
    if (!isInsideIt) run = findIn(_ended, id);
    if (!run || !run->passed || (run->reported && !isInsideIt)) return;
    // The mark stays on a run that is still in _runs, so asking again inside sends the report but
    // not the reported signal, and its listeners act once.
    const bool isFirst = !std::exchange(run->reported, true);
    // Copied because the run may be the very entry of _ended that the next line erases.
    const DupRun told = *run;
    _ended.erase(id);
    dupRuleOf(told.type)->kind->sendReport(*this, session, told);
    if (isFirst) reported.emit(session, told);
}

void Dungeons::sendTrace(Session& session) {
    const auto run = runOf(session);
    if (run) dupRuleOf(run->type)->kind->sendTrace(*this, session, *run);
}

void Dungeons::sendPanels(Session& session) {
    // Goes through all the rules, whether or not the player has a run of that kind.
    for (const DupRule& rule : dupRules()) rule.kind->sendPanel(*this, session);
}

// The daily counts go by the current day, so the players who are on get their panels again when it
// changes.
void Dungeons::onNewDay(std::int64_t /*day*/) {
    for (const auto session : _server.players()) sendPanels(*session);
}

}  // namespace dev
