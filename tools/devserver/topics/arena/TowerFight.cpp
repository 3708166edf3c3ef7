#include "devserver/topics/arena/TowerFight.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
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
    return 2 + floor / 3;
}

void TowerFight::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("竞技", "通天塔：立即刷新宝箱", "towerbox", [this](Session&, const Gm::Arguments&) { placeBox(); });
    gm.add("竞技", "通天塔：去往第N层", "towerfloor 5", [this](Session& session, const Gm::Arguments& arguments) {
        if (const auto climber = climberOf(session.character->id())) {
            moveTo(*climber, std::clamp(arguments.get(0, 1), 1, FLOORS));
        }
    });
}

Ptr<TowerFight::Climber> TowerFight::climberOf(const std::string& id) {
    const auto found = _climbers.find(id);
    return found == _climbers.end() ? nullptr : &found->second;
}

void TowerFight::update(double) {
    const bool runs = _server.topic<Hall>().stateOf(TOWER_ACTIVITY) == PlayHallDefine::ActivityNoticeState::Start;
    if (runs && !_isRunning) start();
    if (!runs && _isRunning) finish();
    if (!_isRunning) return;
    if (_server.wholeNow() >= _nextBoxAt) placeBox();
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
        entry.bot = bot;
        // Invented progress: the first of them leads and has reached the top.
        entry.floor = entry.bestFloor = count == 0 ? FLOORS : random.between(1, FLOORS - 1);
        entry.score = random.between(INVENTED_SCORE_LEAST, INVENTED_SCORE_MOST) + (count == 0 ? LEADER_BONUS : 0);
        entry.totalKills = entry.score / PLAYER_SCORE;
        ++count;
    }
    if (!_climbers.empty()) _firstToTop = _climbers.begin()->first;
    for (int floor = 1; floor <= FLOORS; ++floor) spawnFloor(floor);
}

void TowerFight::spawnFloor(int floor) {
    World& world = _server.topic<World>();
    Monsters& monsters = _server.topic<Monsters>();
    const int copy = world.copyOf(mapOf(floor), OWNER);
    if (copy == 0) return;
    for (int count = 0; count < MONSTERS_A_FLOOR; ++count) {
        monsters.spawnOn({mapOf(floor), copy}, FLOOR_MONSTER,
                         world.randomPointNear(mapOf(floor), world.entranceOf(mapOf(floor)), FLOOR_SPREAD));
    }
}

void TowerFight::onEnter(Session& session, const CS_PVPPT_ENTER&) {
    const auto row = conf(table::activity_all).find(TOWER_ACTIVITY);
    if (!_isRunning || !row) return session.send(SC_PVPPT_ERRCODE{.text_id = TOWER_NOT_STARTED});
    if (baseData(session).level < row->join_level) return session.send(SC_PVPPT_ERRCODE{.text_id = text::LevelTooLow});
    Climber& climber = _climbers[session.character->id()];
    if (climber.id.empty()) {
        climber.id = session.character->id();
        climber.name = baseData(session).name;
    }
    climber.session = &session;
    moveTo(climber, climber.floor);
}

void TowerFight::moveTo(Climber& climber, int floor) {
    climber.floor = floor;
    climber.kills = 0;
    if (floor > climber.bestFloor) payFloorAwards(climber, floor);
    if (floor == FLOORS && _firstToTop == "0") {
        _firstToTop = climber.id;
        tellTop();
    }
    if (!climber.session) return;
    World& world = _server.topic<World>();
    const bool hadCopy = world.copyOf(mapOf(floor), OWNER) != 0;
    world.enterCopy(*climber.session, mapOf(floor), OWNER, world.entranceOf(mapOf(floor)));
    if (!hadCopy) spawnFloor(floor);
}

void TowerFight::onArrived(Session& session) {
    const auto climber = session.character ? climberOf(session.character->id()) : nullptr;
    if (!climber || _server.topic<World>().copyOwnerOf(session) != std::string(OWNER)) return;
    // A climber whose connection was cut comes back on a new one.
    climber->session = &session;
    sendPersonInfo(*climber);
    sendTopInfo(session);
    if (_box && _box->mapId == mapOf(climber->floor)) {
        session.send(SC_PVPPT_BOX_POS{.x = _box->point().x, .y = _box->point().y});
    }
}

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
        ++rank;
        if (climber->bot) {
            _server.topic<Bots>().lend(*climber->bot, false);
            continue;
        }
        if (!climber->session) continue;
        const std::vector<RewardRecord> awards = resultAwardsOf(*climber, rank);
        pay(*climber, awards);
        SC_PVPPT_RESULT result{.score = climber->score, .rank = rank, .shown_value = climber->totalKills};
        for (const RewardRecord& award : awards) result.awards.push_back({.tid = award.tid, .num = award.num});
        climber->session->send(result);
        if (world.copyOwnerOf(*climber->session) == std::string(OWNER)) world.leaveCopy(*climber->session);
    }
    _climbers.clear();
}

}  // namespace dev
