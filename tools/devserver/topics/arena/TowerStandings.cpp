// Who leads the tower: the ranking, the first to the top, the box and its holder, and the awards of the end.
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/arena/TowerFight.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/TowerPVPProtocol.h"
#include "schema/tower_pvp.h"

namespace dev {
namespace {

constexpr int BOX_TID = 3003;
/// The champion's looks when neither his figure in the world nor his entry tells them.
constexpr int CHAMPION_DRESS = 11'000;
constexpr std::int64_t CHAMPION_FIGHT = 120'000;

}  // namespace

// The pointers lead into _climbers itself, so use the list at once and don't keep it past a change
// to that container.
std::vector<TowerFight::Climber*> TowerFight::ranking() {
    std::vector<Climber*> ranked;
    for (auto& [id, climber] : _climbers) ranked.push_back(&climber);
    rankHighestFirst(ranked, &Climber::score);
    return ranked;
}

void TowerFight::sendTopInfo(Session& session) {
    // An id that no climber has gives an empty name, so the packet can be filled before anyone has
    // reached the top or taken a box.
    const auto nameOf = [this](const std::string& id) {
        const auto climber = climberOf(id);
        return climber ? climber->name : std::string();
    };
    // The leader here goes by floor, while ranking() goes by score, so the two can name different
    // climbers. The test is strict: with floors 3, 5 and 5 the first climber found on 5 stays
    // leader, and with nobody above floor 0 the id stays "0".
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
    // Climbers without a session keep their entry and so still count in the standings; they are
    // only passed over when sending.
    for (auto& [id, climber] : _climbers) {
        if (climber.session) sendTopInfo(*climber.session);
    }
}

void TowerFight::onTopInfo(Session& session, const CS_PVPPT_TOP_INFO&) {
    sendTopInfo(session);
}

void TowerFight::tellBoxHolder() {
    const auto holder = climberOf(_boxHolder);
    const SC_PVPPT_UPDATE_CUR_BOX_INFO info{.player_id = _boxHolder, .player_name = holder ? holder->name : ""};
    for (auto& [id, climber] : _climbers) {
        if (climber.session) climber.session->send(info);
    }
}

void TowerFight::onGathered(Session& session, Actor& thing) {
    // Compared by address, so only the box placed last counts. Gathering anything else in the
    // tower ends here.
    if (!_box || &thing != _box.get()) return;
    const auto climber = climberOf(session.character->id());
    if (!climber) return;
    // The latest gatherer takes over from the one before. The boxes counter is separate and keeps
    // what each climber has gathered so far.
    _boxHolder = climber->id;
    ++climber->boxes;
    tellBoxHolder();
}

void TowerFight::placeBox() {
    // Set before the floor is looked at, so the countdown moves on even when no box can be placed,
    // and tellTop() below sends the new time.
    _nextBoxAt = _server.wholeNow() + BOX_EVERY;
    World& world = _server.topic<World>();
    // On a floor where someone climbs, else on the first.
    int floor = 1;
    // The loop doesn't stop at the first match: the last climber with a session, in the
    // container's order, decides the floor.
    for (const auto& [id, climber] : _climbers) {
        if (climber.session) floor = climber.floor;
    }
    const int copy = world.copyOf(mapOf(floor), OWNER);
    // A copy of 0 means the floor has no place to spawn in; then _box stays as it was.
    if (copy != 0) {
        const Vec2 at = world.randomPointNear(mapOf(floor), world.entranceOf(mapOf(floor)), FLOOR_SPREAD);
        _box = &_server.topic<Monsters>().spawnOn({mapOf(floor), copy}, BOX_TID, at);
        for (auto& [id, climber] : _climbers) {
            if (climber.session && climber.floor == floor)
                climber.session->send(SC_PVPPT_BOX_POS{.x = toInt(at.x), .y = toInt(at.y)});
        }
    }
    tellTop();
}

void TowerFight::onLog(Session& session, const CS_PVPPT_LOG&) {
    SC_PVPPT_LOG log;
    const auto ranked = ranking();
    // Ranks start at 1. A player who isn't among the climbers still gets the whole list, with his
    // own rank and numbers left at their defaults.
    for (int rank = 1; const Climber* climber : ranked) {
        log.list.push_back({.player_name = climber->name,
                            .kill = climber->totalKills,
                            .flag_num = climber->boxes,
                            .score = climber->score});
        if (climber->id == session.character->id()) {
            log.rank = rank;
            log.score = climber->score;
            log.kill = climber->totalKills;
            log.flag_num = climber->boxes;
        }
        ++rank;
    }
    if (!ranked.empty()) {
        const Climber& champion = *ranked.front();
        // Dress and fight are chosen separately, each from the figure in the world first, then
        // from the climber's entry, then from the constant. A figure with dress 0 and fight 5000
        // over an entry with dress 0 gives 11000 and 5000.
        const auto figure = _server.topic<World>().find(champion.id);
        const auto looks = figure ? figure->as<MapPlayerRecord>() : nullptr;
        const int dress = looks && looks->dress != 0 ? looks->dress : champion.dress;
        log.champion_dress = dress != 0 ? dress : CHAMPION_DRESS;
        const std::int64_t fight = looks && looks->fight != 0 ? looks->fight : champion.fight;
        log.champion_fight = fight != 0 ? fight : CHAMPION_FIGHT;
    }
    session.send(log);
}

std::vector<RewardRecord> TowerFight::resultAwardsOf(const Climber& climber, int rank) const {
    // The two extras come on top of the rank's awards, whatever the rank, and one climber can earn
    // both.
    std::vector<RewardRecord> awards = awardsOfRank(conf(table::ldzz_rank_award).rows(), rank);
    if (climber.id == _firstToTop) awards.push_back({.tid = FASTEST_AWARD, .num = 1, .bind = 1});
    if (climber.id == _boxHolder) awards.push_back({.tid = BOX_AWARD, .num = 1, .bind = 1});
    return awards;
}

}  // namespace dev
