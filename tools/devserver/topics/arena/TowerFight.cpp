/*
 * Runs the tower fight from start to payout, driven by update, which watches the hall's state and
 * calls start or finish when it changes. A player's entry and his changes of floor go through
 * moveTo, which puts him into the floor's shared copy; the world's arrival signal then leads to
 * onArrived, which stocks the floor and sends him its state. _climbers holds the players and
 * ranked bots of one run and is emptied at its end, while _dueResults outlives it for those who
 * were cut off.
 */
#include "devserver/topics/arena/TowerFight.h"

#include <algorithm>
#include <cmath>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "schema/activity_all.h"
#include "texts/common.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

constexpr int TOWER_ACTIVITY = PlayHallDefine::ActivityIdList::TowerPVP;
constexpr int TOWER_NOT_STARTED = 7413;
constexpr int MONSTERS_A_FLOOR = 4;
/// The ways out of a floor's entrance looked along for its hang points, the step of the look, how far it goes, and
/// how far past the safe circle's edge a hang point stands.
constexpr int HANG_WAYS = 8;
constexpr float HANG_STEP = 50, HANG_FARTHEST = 1500, HANG_MARGIN = 150;
constexpr double FULL_TURN = 6.283185307179586;
/// Bots that stand in the ranking.
constexpr int RANKED_BOTS = 6;
constexpr int INVENTED_SCORE_LEAST = 50, INVENTED_SCORE_MOST = 400, LEADER_BONUS = 500;

}  // namespace

TowerFight::TowerFight(Server& server) : Topic(server) {
    server.on(this, &TowerFight::onEnter);
    server.on(this, &TowerFight::onTopInfo);
    server.on(this, &TowerFight::onLog);
    server.on(this, &TowerFight::onExit);
    server.topic<World>().mapEntered.connect({this, &TowerFight::onArrived});
    Combat& combat = server.topic<Combat>();
    combat.monsterKilled.connect({this, &TowerFight::onMonsterKilled});
    combat.fell.connect({this, &TowerFight::onFell});
    combat.playerDying.connect({this, &TowerFight::onDying});
    combat.gathered.connect({this, &TowerFight::onGathered});
    combat.relived.connect({this, &TowerFight::onRelived});
    addGmCommands();
}

int TowerFight::killLimitOf(int floor) {
    // Whole-number division raises the limit every third floor: floors 1 and 2 need 2 kills, 3 to
    // 5 need 3, 6 to 8 need 4.
    return 2 + floor / 3;
}

void TowerFight::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("竞技", "通天塔：立即刷新宝箱", "towerbox", [this](Session&, const Gm::Arguments&) { placeBox(); });
    gm.add("竞技", "通天塔：去往第N层", "towerfloor 5", [this](Session& session, const Gm::Arguments& arguments) {
        const auto climber = climberOf(session.character->id());
        if (!climber) return _server.topic<Gm>().refuse("不在通天塔中");
        // A missing number means floor 1, and one out of range is pulled in, so 20 leads to floor
        // 9.
        moveTo(*climber, std::clamp(arguments.get(0, 1), 1, FLOORS));
    });
}

// The pointer leads into _climbers. It survives the entry of others, as std::map does not move its
// elements, but not start or finish, which clear the map.
Ptr<TowerFight::Climber> TowerFight::climberOf(const std::string& id) {
    const auto found = _climbers.find(id);
    return found == _climbers.end() ? nullptr : &found->second;
}

Ptr<TowerFight::Climber> TowerFight::climbingIn(const Session& session) {
    if (_server.topic<World>().copyOwnerOf(session) != std::string(OWNER)) return nullptr;
    return climberOf(session.character->id());
}

void TowerFight::update(double) {
    const bool runs = _server.topic<Hall>().stateOf(TOWER_ACTIVITY) == PlayHallDefine::ActivityNoticeState::Start;
    // Comparing the hall's state with _isRunning makes start and finish each run once per change.
    // The check after them sees the new state, so a fight that has just ended places no box and
    // drives no bots.
    if (runs && !_isRunning) start();
    if (!runs && _isRunning) finish();
    if (!_isRunning) return;
    if (_server.wholeNow() >= _nextBoxAt) placeBox();
    // Limits the bots to one decision a second, however often update is called.
    if (_server.now() >= _nextThinkAt) {
        _nextThinkAt = _server.now() + 1;
        driveBots();
    }
}

void TowerFight::start() {
    _isRunning = true;
    _climbers.clear();
    _firstToTop = _boxHolder = "0";
    _nextBoxAt = _server.wholeNow() + BOX_EVERY;
    Random& random = _server.random();
    int count = 0;
    for (const auto& bot : _server.topic<Bots>().all()) {
        if (!bot || count >= RANKED_BOTS) break;
        Climber& entry = _climbers[bot->id];
        entry.id = bot->id;
        const auto looks = bot->as<MapPlayerRecord>();
        entry.name = looks ? looks->name.value_or("") : "";
        entry.dress = looks ? looks->dress : 0;
        entry.fight = looks ? looks->fight : 0;
        entry.bot = bot;
        // Invented progress: the first of them leads and has reached the top.
        entry.floor = entry.bestFloor = count == 0 ? FLOORS : random.between(1, FLOORS - 1);
        // The bonus keeps the leader ahead at the start: he has at least 550, the other bots at
        // most 400.
        entry.score = random.between(INVENTED_SCORE_LEAST, INVENTED_SCORE_MOST) + (count == 0 ? LEADER_BONUS : 0);
        // Derived from the score so that the two agree in the ranking: 400 points at 20 a kill
        // show as 20 kills.
        entry.totalKills = entry.score / PLAYER_SCORE;
        ++count;
    }
    if (!_climbers.empty()) _firstToTop = _climbers.begin()->first;
    // This reaches only floors whose copy exists already; the others are stocked by onArrived.
    for (int floor = 1; floor <= FLOORS; ++floor) spawnFloor(floor);
}

void TowerFight::spawnFloor(int floor) {
    World& world = _server.topic<World>();
    Monsters& monsters = _server.topic<Monsters>();
    const int copy = world.copyOf(mapOf(floor), OWNER);
    // Copy 0 is ruled out before the insert, so it is never recorded as stocked. The insert fails
    // for a copy that has its monsters, which lets onArrived call this for each arrival without
    // adding more.
    if (copy == 0 || !_stockedCopies.insert(copy).second) return;
    const std::vector<Vec2> spots = hangPointsOf(floor);
    for (int count = 0; count < MONSTERS_A_FLOOR; ++count) {
        // Deals the monsters out in turn: with three spots, the four go to the first, second,
        // third and first again. Without spots they gather round the entrance, more widely spread;
        // the empty case must be caught before the remainder is taken.
        const Vec2 near = spots.empty() ? world.entranceOf(mapOf(floor)) : spots.at(count % spots.size());
        monsters.spawnOn({mapOf(floor), copy}, FLOOR_MONSTER,
                         world.randomPointNear(mapOf(floor), near, spots.empty() ? FLOOR_SPREAD : SPOT_SPREAD));
    }
}

// Searches eight directions, 45 degrees apart, outward from the entrance for the first point that
// is not safe. A direction is given up where the ground stops being walkable or the farthest
// distance is reached. The result is kept for each floor, even when it is empty, so the search is
// done once.
std::vector<Vec2> TowerFight::hangPointsOf(int floor) {
    const auto known = _hangPoints.find(floor);
    if (known != _hangPoints.end()) return known->second;
    World& world = _server.topic<World>();
    const int map = mapOf(floor);
    const Vec2 entrance = world.entranceOf(map);
    std::vector<Vec2> spots;
    for (int way = 0; way < HANG_WAYS; ++way) {
        const double angle = FULL_TURN * way / HANG_WAYS;
        const Vec2 step = Vec2(std::cos(angle), std::sin(angle)) * HANG_STEP;
        Vec2 at = entrance;
        for (float gone = 0; gone < HANG_FARTHEST && world.isWalkable(map, at); gone += HANG_STEP, at += step) {
            if (world.isSafe(map, at)) continue;
            // Moves the point clear of the safe circle's edge where there is room. If the circle
            // ends 320 out, the steps of 50 first leave it at 350 and the spot is 500 out; if that
            // is blocked or safe again, it stays at 350.
            const Vec2 beyond = at + step.normalized() * HANG_MARGIN;
            const bool isBeyondOpen = world.isWalkable(map, beyond) && !world.isSafe(map, beyond);
            spots.push_back(isBeyondOpen ? beyond : at);
            break;
        }
    }
    return _hangPoints[floor] = spots;
}

void TowerFight::tellHangPoints(Session& session, int floor) {
    SC_MAP_ADD_MONSTERPOINT told;
    for (const Vec2 spot : hangPointsOf(floor)) {
        // The size is read before the entry is added, so the ids run from 1.
        told.list.push_back({.hang_id = static_cast<int>(told.list.size()) + 1,
                             .mon_tid = FLOOR_MONSTER,
                             .pos_x = static_cast<int>(spot.x),
                             .pos_y = static_cast<int>(spot.y)});
    }
    if (!told.list.empty()) session.send(told);
}

void TowerFight::onEnter(Session& session, const CS_PVPPT_ENTER&) {
    const auto row = conf(table::activity_all).find(TOWER_ACTIVITY);
    if (!_isRunning || !row) return session.send(SC_PVPPT_ERRCODE{.text_id = TOWER_NOT_STARTED});
    if (baseData(session).level < row->join_level) return session.send(SC_PVPPT_ERRCODE{.text_id = text::LevelTooLow});
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.send(SC_PVPPT_ERRCODE{.text_id = *refusal});
    // The dead revive first; one who climbs already stays on his floor with the kills he has made on it.
    if (liesDead(_server, session) || climbingIn(session)) return;
    Climber& climber = _climbers[session.character->id()];
    // An empty id shows that the line above has just created the record, so the entry is counted
    // once in a run. One who left and climbs in again keeps his floor, score and remaining deaths.
    if (climber.id.empty()) {
        climber.id = session.character->id();
        climber.name = baseData(session).name;
        _server.topic<Treasure>().count(session, TrumpDefine::WayType::WDZHD);
    }
    // Must be set before moveTo, which does not move a climber without a session.
    climber.session = &session;
    moveTo(climber, climber.floor);
}

void TowerFight::moveTo(Climber& climber, int floor) {
    climber.floor = floor;
    // Kills count for one stay on a floor, so they start again at each move, even one to the same
    // floor.
    climber.kills = 0;
    // payFloorAwards raises bestFloor, so a floor lost and won back pays nothing more. A jump pays
    // for the floors between: from a best of 3 to floor 5 it pays 4 and 5.
    if (floor > climber.bestFloor) payFloorAwards(climber, floor);
    // "0" stands for nobody, so only the first arrival at the top takes the title.
    if (floor == FLOORS && _firstToTop == "0") {
        _firstToTop = climber.id;
        tellTop();
    }
    // For a bot only the record changes here; its figure is moved by driveBots.
    if (!climber.session) return;
    World& world = _server.topic<World>();
    world.enterCopy(*climber.session, mapOf(floor), OWNER, world.entranceOf(mapOf(floor)));
}

void TowerFight::onArrived(Session& session) {
    // Has to come before the lookup: after the end _climbers is empty, and one with a result still
    // due would be turned away below without it.
    onBackAfterTheEnd(session);
    const auto climber = session.character ? climberOf(session.character->id()) : nullptr;
    if (!climber || _server.topic<World>().copyOwnerOf(session) != std::string(OWNER)) return;
    // A climber whose connection was cut comes back on a new one.
    climber->session = &session;
    // A floor's copy is made as its first climber arrives.
    spawnFloor(climber->floor);
    tellHangPoints(session, climber->floor);
    sendPersonInfo(*climber);
    sendTopInfo(session);
    if (_box && _box->mapId == mapOf(climber->floor)) {
        session.send(SC_PVPPT_BOX_POS{.x = _box->point().x, .y = _box->point().y});
    }
}

// The climber must have a session; onArrived sets it just before calling this.
void TowerFight::sendPersonInfo(Climber& climber) {
    climber.session->send(SC_PVPPT_PERSON_INFO{.cur_kill_num = climber.kills,
                                               .limit_num = killLimitOf(climber.floor),
                                               .remain_dead_count = climber.deathsLeft,
                                               .score = climber.score,
                                               .award_state = climber.awardState,
                                               .cur_floor = climber.floor,
                                               .top_floor = FLOORS,
                                               .self_max_floor = climber.bestFloor});
}

void TowerFight::pay(Climber& climber, const std::vector<RewardRecord>& awards) {
    if (climber.bot || !climber.session || awards.empty()) return;
    _server.topic<Bag>().give(*climber.session, awards, BagDefine::SourceType::GM);
}

void TowerFight::onExit(Session& session, const CS_PVPPT_EXIT&) {
    if (_server.topic<World>().copyOwnerOf(session) == std::string(OWNER)) _server.topic<World>().leaveCopy(session);
}

void TowerFight::finish() {
    _isRunning = false;
    World& world = _server.topic<World>();
    int rank = 0;
    for (Climber* climber : ranking()) {
        // Bots take up places too, so a player behind two of them is third.
        ++rank;
        if (climber->bot) {
            _server.topic<Bots>().lend(*climber->bot, false);
            continue;
        }
        // The result holds its own copy of what is told and given, so it can wait in _dueResults
        // after the climbers are cleared.
        const EndResult result = resultOf(*climber, rank);
        if (!climber->session) {
            _dueResults.insert_or_assign(climber->id, result);
            continue;
        }
        tellResult(*climber->session, result);
        if (world.copyOwnerOf(*climber->session) == std::string(OWNER)) world.leaveCopy(*climber->session);
    }
    // Cleared only after the loop, because ranking hands out pointers into this map.
    _climbers.clear();
}

TowerFight::EndResult TowerFight::resultOf(const Climber& climber, int rank) const {
    EndResult result{.told = {.score = climber.score, .rank = rank, .shown_value = climber.totalKills},
                     .awards = resultAwardsOf(climber, rank)};
    // Lists in the message the same awards that tellResult puts into the bag, so what the player
    // reads matches what he gets.
    for (const RewardRecord& award : result.awards) result.told.awards.push_back({.tid = award.tid, .num = award.num});
    return result;
}

void TowerFight::tellResult(Session& session, const EndResult& result) {
    if (!result.awards.empty()) _server.topic<Bag>().give(session, result.awards, BagDefine::SourceType::GM);
    session.send(result.told);
}

void TowerFight::onBackAfterTheEnd(Session& session) {
    if (!session.character) return;
    // extract takes the result out of the map as it is handed over, so a later arrival cannot be
    // paid for it again.
    if (auto due = _dueResults.extract(session.character->id())) tellResult(session, due.mapped());
    World& world = _server.topic<World>();
    if (!_isRunning && world.copyOwnerOf(session) == std::string(OWNER)) world.leaveCopy(session);
}

}  // namespace dev
