#include "devserver/topics/arena/TowerFight.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "schema/activity_all.h"
#include "schema/tower_pvp.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

constexpr int TOWER_ACTIVITY = PlayHallDefine::ActivityIdList::TowerPVP;
constexpr int PLAYER_SCORE = 20;
constexpr int MONSTER_SCORE = 5;
constexpr double TOWER_STREAK_SECONDS = 10;
constexpr std::int64_t BOX_EVERY = 180;
constexpr int BOX_TID = 3003;
constexpr int FLOOR_MONSTER = 2003;
constexpr int MONSTERS_A_FLOOR = 4;
constexpr float MONSTER_SPREAD = 500;
/// Floors on which a death costs no floor.
constexpr std::array SAFE_FLOORS{1, 4, 7, 8};
/// Bots that stand in the ranking, and of them those that fight beside players.
constexpr int RANKED_BOTS = 6;
constexpr int FIGHTING_BOTS = 2;
constexpr float TOWER_BOT_REACH = 130;
constexpr int BOT_SKILL = 1;

bool isSafeFloor(int floor) {
    return std::ranges::find(SAFE_FLOORS, floor) != SAFE_FLOORS.end();
}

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
        entry.score = random.between(50, 400) + (count == 0 ? 500 : 0);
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
                         world.randomPointNear(mapOf(floor), world.entranceOf(mapOf(floor)), MONSTER_SPREAD));
    }
}

void TowerFight::onEnter(Session& session, const CS_PVPPT_ENTER&) {
    const auto row = conf(table::activity_all).find(TOWER_ACTIVITY);
    if (!_isRunning || !row || baseData(session).level < row->join_level) {
        return session.send(SC_PVPPT_ERRCODE{.text_id = 7413});
    }
    Climber& climber = _climbers[session.character->id()];
    if (climber.id.empty()) {
        climber.id = session.character->id();
        climber.name = baseData(session).name;
    }
    climber.session = &session;
    moveTo(climber, climber.floor);
}

void TowerFight::moveTo(Climber& climber, int floor) {
    const int before = climber.floor;
    climber.floor = floor;
    climber.kills = 0;
    climber.bestFloor = std::max(climber.bestFloor, floor);
    if (floor == FLOORS && _firstToTop == "0") {
        _firstToTop = climber.id;
        tellTop();
    }
    if (!climber.session) return;
    World& world = _server.topic<World>();
    const bool hadCopy = world.copyOf(mapOf(floor), OWNER) != 0;
    world.enterCopy(*climber.session, mapOf(floor), OWNER, world.entranceOf(mapOf(floor)));
    if (!hadCopy) spawnFloor(floor);
    (void)before;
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

std::vector<TowerFight::Climber*> TowerFight::ranking() {
    std::vector<Climber*> ranked;
    for (auto& [id, climber] : _climbers) ranked.push_back(&climber);
    std::ranges::stable_sort(ranked, [](const Climber* a, const Climber* b) { return a->score > b->score; });
    return ranked;
}

void TowerFight::sendTopInfo(Session& session) {
    const auto ranked = ranking();
    const auto nameOf = [this](const std::string& id) {
        const auto climber = climberOf(id);
        return climber ? climber->name : std::string();
    };
    std::string leader = "0";
    int leaderFloor = 0;
    for (const auto& [id, climber] : _climbers) {
        if (climber.floor > leaderFloor) {
            leader = id;
            leaderFloor = climber.floor;
        }
    }
    session.send(SC_PVPPT_TOP_INFO{.top_player_id = _firstToTop,
                                   .top_player_name = nameOf(_firstToTop),
                                   .box_time = _nextBoxAt,
                                   .cur_flog_player_id = _boxHolder,
                                   .cur_flog_player_name = nameOf(_boxHolder),
                                   .frist_player_id = leader,
                                   .frist_player_name = nameOf(leader),
                                   .frist_player_floor = leaderFloor,
                                   .max_box_time = BOX_EVERY});
}

void TowerFight::tellTop() {
    for (auto& [id, climber] : _climbers) {
        if (climber.session) sendTopInfo(*climber.session);
    }
}

void TowerFight::onTopInfo(Session& session, const CS_PVPPT_TOP_INFO&) {
    sendTopInfo(session);
}

void TowerFight::credit(Climber& killer, int score, std::optional<Vec2> killedAt) {
    ++killer.kills;
    ++killer.totalKills;
    killer.score += score;
    const double now = _server.now();
    killer.streak = now < killer.streakEndsAt ? killer.streak + 1 : 1;
    killer.streakEndsAt = now + TOWER_STREAK_SECONDS;
    const auto& stages = conf(table::ldzz_jifen_award).rows();
    while (killer.awardState < static_cast<int>(stages.size()) && killer.score >= stages.at(killer.awardState).score) {
        ++killer.awardState;
    }
    const bool climbs = killer.kills >= killLimitOf(killer.floor) && killer.floor < FLOORS;
    if (killer.session) {
        killer.session->send(SC_PVPPT_SCORE{.cur_kill_num = killer.kills,
                                            .remain_dead_count = killer.deathsLeft,
                                            .score = killer.score,
                                            .award_state = killer.awardState,
                                            .cur_floor = killer.floor,
                                            .show_ctn = killer.streak >= 2 ? killer.streak : 0,
                                            .be_kill_x = killedAt ? toInt(killedAt->x) : 0,
                                            .be_kill_y = killedAt ? toInt(killedAt->y) : 0});
    }
    if (climbs) moveTo(killer, killer.floor + 1);
}

void TowerFight::onMonsterKilled(Session& session, Actor& monster) {
    const auto climber = climberOf(session.character->id());
    if (!_isRunning || !climber || monster.as<MapMonsterRecord>()->tid != FLOOR_MONSTER) return;
    if (_server.topic<World>().copyOwnerOf(session) != std::string(OWNER)) return;
    credit(*climber, MONSTER_SCORE, std::nullopt);
}

void TowerFight::onDying(Actor&, Actor& dead, SC_PLAYER_DEAD&) {
    const auto climber = climberOf(dead.id);
    if (!_isRunning || !climber || !dead.session) return;
    climber->deathsLeft = std::max(0, climber->deathsLeft - 1);
    if (_boxHolder == climber->id) {
        _boxHolder = "0";
        for (auto& [id, other] : _climbers) {
            if (other.session) other.session->send(SC_PVPPT_UPDATE_CUR_BOX_INFO{.player_id = "0"});
        }
    }
}

void TowerFight::onFell(Actor& killer, Actor& dead) {
    const auto fallen = climberOf(dead.id);
    if (!_isRunning || !fallen || dead.copy == 0 || dead.mapId != mapOf(fallen->floor)) return;
    if (const auto credited = climberOf(killer.id); credited && &killer != &dead) {
        credit(*credited, PLAYER_SCORE, dead.position);
    }
    if (!isSafeFloor(fallen->floor)) fallen->floor = std::max(1, fallen->floor - 1);
    // A player goes down when he comes back to life; a bot at once, healed.
    if (fallen->bot) {
        dead.hp = dead.maxHp;
        return;
    }
}

void TowerFight::onRelived(Session& session, Actor& actor) {
    const auto climber = climberOf(actor.id);
    // A death on a floor that costs one takes him down as he comes back.
    if (_isRunning && climber && actor.mapId != mapOf(climber->floor)) moveTo(*climber, climber->floor);
    (void)session;
}

void TowerFight::onGathered(Session& session, Actor& thing) {
    if (!_box || &thing != _box.get()) return;
    const auto climber = climberOf(session.character->id());
    if (!climber) return;
    _boxHolder = climber->id;
    ++climber->boxes;
    for (auto& [id, other] : _climbers) {
        if (other.session) {
            other.session->send(SC_PVPPT_UPDATE_CUR_BOX_INFO{.player_id = climber->id, .player_name = climber->name});
        }
    }
}

void TowerFight::placeBox() {
    _nextBoxAt = _server.wholeNow() + BOX_EVERY;
    World& world = _server.topic<World>();
    // On a floor where someone climbs, else on the first.
    int floor = 1;
    for (const auto& [id, climber] : _climbers) {
        if (climber.session) floor = climber.floor;
    }
    const int copy = world.copyOf(mapOf(floor), OWNER);
    if (copy != 0) {
        const Vec2 at = world.randomPointNear(mapOf(floor), world.entranceOf(mapOf(floor)), MONSTER_SPREAD);
        _box = &_server.topic<Monsters>().spawnOn({mapOf(floor), copy}, BOX_TID, at);
        for (auto& [id, climber] : _climbers) {
            if (climber.session && climber.floor == floor)
                climber.session->send(SC_PVPPT_BOX_POS{.x = toInt(at.x), .y = toInt(at.y)});
        }
    }
    tellTop();
}

void TowerFight::driveBots() {
    World& world = _server.topic<World>();
    Bots& bots = _server.topic<Bots>();
    int fighting = 0;
    for (auto& [id, climber] : _climbers) {
        if (!climber.bot || fighting >= FIGHTING_BOTS) continue;
        const auto target =
            std::ranges::find_if(_climbers, [&](const auto& entry) { return static_cast<bool>(entry.second.session); });
        if (target == _climbers.end()) break;
        const auto player = world.actorOf(*target->second.session);
        if (!player || player->copy == 0) break;
        ++fighting;
        Actor& bot = *climber.bot;
        if (!bots.isLent(bot)) {
            bots.lend(bot, true);
            world.relocate(bot, player->place(),
                           world.randomPointNear(player->mapId, player->position, MONSTER_SPREAD));
        }
        if (bot.place() != player->place()) world.relocate(bot, player->place(), player->position);
        if (!bot.isAlive() || !player->isAlive()) continue;
        if (bot.position.distance(player->position) < TOWER_BOT_REACH) {
            _server.topic<Combat>().cast(bot, BOT_SKILL, player->position, {player->id});
        } else {
            world.walk(bot, world.randomPointNear(player->mapId, player->position, TOWER_BOT_REACH / 2));
        }
    }
}

void TowerFight::onLog(Session& session, const CS_PVPPT_LOG&) {
    SC_PVPPT_LOG log;
    int rank = 0;
    for (const Climber* climber : ranking()) {
        ++rank;
        log.list.push_back({.player_name = climber->name,
                            .kill = climber->totalKills,
                            .flag_num = climber->boxes,
                            .score = climber->score});
        if (climber->id != session.character->id()) continue;
        log.rank = rank;
        log.score = climber->score;
        log.kill = climber->totalKills;
        log.flag_num = climber->boxes;
    }
    if (!log.list.empty()) {
        log.champion_dress = 10'000 + 1000 * (1 + rank % 2);
        log.champion_fight = 120'000;
    }
    session.send(log);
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
        SC_PVPPT_RESULT result{.score = climber->score, .rank = rank, .shown_value = climber->totalKills};
        for (const auto& band : conf(table::ldzz_rank_award).rows()) {
            if (band.minrank <= rank && rank <= band.maxrank) {
                for (const RewardRecord& award : band.award)
                    result.awards.push_back({.tid = award.tid, .num = award.num});
                break;
            }
        }
        climber->session->send(result);
        if (world.copyOwnerOf(*climber->session) == std::string(OWNER)) world.leaveCopy(*climber->session);
    }
    _climbers.clear();
}

}  // namespace dev
