// What a climber's kills and deaths do on the tower: scores, the score awards they step through, floors won and lost.
#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/arena/TowerFight.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "schema/tower_pvp.h"

namespace dev {
namespace {

constexpr double TOWER_STREAK_SECONDS = 10;
/// Floors on which a death costs no floor.
constexpr std::array SAFE_FLOORS{1, 4, 7, 8};

bool isSafeFloor(int floor) {
    return std::ranges::find(SAFE_FLOORS, floor) != SAFE_FLOORS.end();
}

/// A score award row's items for a player of that level: those of the first band that reaches his level.
std::vector<RewardRecord> bandAwardsFor(const LdzzJifenAwardRow& row, int level) {
    const auto band = std::ranges::find_if(row.award_level, [level](const auto& each) { return each.level >= level; });
    return band == row.award_level.end() ? std::vector<RewardRecord>{} : band->index;
}

}  // namespace

void TowerFight::credit(Climber& killer, int score, std::optional<Vec2> killedAt) {
    ++killer.kills;
    ++killer.totalKills;
    killer.score += score;
    const double now = _server.now();
    killer.streak = now < killer.streakEndsAt ? killer.streak + 1 : 1;
    killer.streakEndsAt = now + TOWER_STREAK_SECONDS;
    payScoreAwards(killer);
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

void TowerFight::payScoreAwards(Climber& climber) {
    const auto& stages = conf(table::ldzz_jifen_award);
    for (auto row = stages.find(climber.awardState); row && climber.score >= row->score;
         row = stages.find(climber.awardState)) {
        if (climber.session) pay(climber, bandAwardsFor(*row, baseData(*climber.session).level));
        ++climber.awardState;
    }
}

void TowerFight::payFloorAwards(Climber& climber, int floor) {
    const auto& floors = conf(table::ldzz_ceng_award);
    for (int reached = climber.bestFloor + 1; reached <= floor; ++reached) {
        if (const auto row = floors.find(reached)) pay(climber, row->award_level);
    }
    climber.bestFloor = floor;
}

void TowerFight::onMonsterKilled(Session& session, Actor& monster) {
    const auto climber = climbingIn(session);
    if (!_isRunning || !climber || monster.as<MapMonsterRecord>()->tid != FLOOR_MONSTER) return;
    credit(*climber, MONSTER_SCORE, std::nullopt);
}

void TowerFight::onDying(Actor&, Actor& dead, SC_PLAYER_DEAD&) {
    const auto climber = dead.session ? climbingIn(*dead.session) : nullptr;
    if (!_isRunning || !climber) return;
    climber->deathsLeft = std::max(0, climber->deathsLeft - 1);
    if (_boxHolder == climber->id) {
        _boxHolder = "0";
        tellBoxHolder();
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
    if (fallen->bot) dead.hp = dead.maxHp;
}

void TowerFight::onRelived(Session& session, Actor& actor) {
    const auto climber = climbingIn(session);
    // A death on a floor that costs one takes him down as he comes back.
    if (_isRunning && climber && actor.mapId != mapOf(climber->floor)) moveTo(*climber, climber->floor);
}

}  // namespace dev
