// The dungeons of the extraterritorial field: a region stage traces its groups and bosses; the extraterritorial boss
// dungeon traces its normal boss's wave, then the final boss with its life, the damage rankings and the markers.
#include <algorithm>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "schema/monster.h"

namespace dev {
namespace {

constexpr int BOSS_MONSTER = 2;  // the monster table's kind of a boss
constexpr int FINAL_WAVE = 5;
constexpr std::int64_t BOSS_LIFE = 100;
/// A kill counts for this much damage in the rankings.
constexpr std::int64_t FIELD_DAMAGE_OF_A_KILL = 1000;

bool isBoss(int tid) {
    const auto monster = conf(table::monster).find(tid);
    return monster && monster->type == BOSS_MONSTER;
}

int killedOf(const DupRun& run, int tid) {
    const auto found = run.killed.find(tid);
    return found == run.killed.end() ? 0 : found->second;
}

class RegionKind : public DupKind {
public:
    void sendTrace(Dungeons& /*dungeons*/, Session& session, const DupRun& run) const override {
        SC_DUP_REGION_TRACE trace{.end_time = run.endsAt, .stage = run.missionIndex, .is_pass = run.passed ? 1 : 0};
        for (const auto& [tid, total] : run.monstersToBeat()) {
            const int killed = run.passed ? total : std::min(killedOf(run, tid), total);
            if (isBoss(tid)) {
                trace.boss.push_back({.tid = tid, .state = killed >= total ? 1 : 0});
            } else if (killed < total) {
                trace.mon.push_back({.tid = tid, .count = killed, .total = total});
            }
        }
        session.send(trace);
    }
    void onPass(Dungeons& dungeons, Session& session, DupRun& /*run*/) const override {
        dungeons.server().topic<StagePanels>().sendRegionPanel(session);
    }
    void sendPanel(Dungeons& dungeons, Session& session) const override {
        dungeons.server().topic<StagePanels>().sendRegionPanel(session);
    }
};

class ExtraterritorialBossKind : public DupKind {
public:
    void sendTrace(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        const auto [normal, final] = bossesOf(run);
        const bool normalDown = normal == 0 || killedOf(run, normal) > 0;
        SC_DUP_REGION_MULTI_TRACE trace{
            .end_time = run.endsAt, .wave_index = normalDown ? FINAL_WAVE : 1, .dup_id = run.dupId};
        if (normal != 0) trace.normal_boss.push_back({.tid = normal, .count = normalDown ? 1 : 0, .total = 1});
        if (final != 0) {
            const Vec2 at = spawnOf(run, final);
            trace.final_boss.push_back({.tid = final,
                                        .state = run.passed ? 1 : 0,
                                        .pos_x = static_cast<int>(at.x),
                                        .pos_y = static_cast<int>(at.y)});
        }
        session.send(trace);
        session.send(SC_BOSS_HP{.hp = run.passed ? 0 : BOSS_LIFE, .max_hp = BOSS_LIFE});
        const std::int64_t damage = run.killsInAll * FIELD_DAMAGE_OF_A_KILL;
        const std::int64_t total = std::max<std::int64_t>(damage, FIELD_DAMAGE_OF_A_KILL);
        session.send(SC_REGION_PLAYER_HURTRANK{.total = total,
                                               .list = {{.player_id = parseInteger(session.character->id()).value_or(0),
                                                         .player_name = baseData(session).name,
                                                         .hurt = damage}}});
        (void)dungeons;
    }
    void onEnter(Dungeons& /*dungeons*/, Session& session, DupRun& run) const override {
        SC_REGION_ADD_MONS markers;
        int group = 0;
        for (const auto& entry : run.row->mission_list.front().mon_list) {
            markers.list.push_back(
                {.group = ++group, .pos = {entry.value.born_x, entry.value.born_y}, .mon_id = entry.key});
        }
        session.send(markers);
    }
    void onKill(Dungeons& /*dungeons*/, Session& session, DupRun& run, int tid) const override {
        const auto& monsters = run.row->mission_list.front().mon_list;
        const auto found = std::ranges::find(monsters, tid, &DupMonsterEntry::key);
        if (found == monsters.end()) return;
        const int group = static_cast<int>(found - monsters.begin()) + 1;
        session.send(SC_REGION_REMOVE_MONS{.list = {{.group = group, .mon_id = tid}}});
    }
    std::vector<DupParamEntry> reportParams(Dungeons& /*dungeons*/, const DupRun& /*run*/) const override {
        // The guild's rank, the player's, and a won fight.
        return {{1, 1}, {2, 1}, {3, 1}};
    }

private:
    /// The wave's boss and the final boss: the first and the last monster of the mission.
    static std::pair<int, int> bossesOf(const DupRun& run) {
        const auto& monsters = run.row->mission_list.front().mon_list;
        if (monsters.empty()) return {0, 0};
        if (monsters.size() == 1) return {0, monsters.front().key};
        return {monsters.front().key, monsters.back().key};
    }
    static Vec2 spawnOf(const DupRun& run, int tid) {
        for (const auto& entry : run.row->mission_list.front().mon_list) {
            if (entry.key == tid)
                return {static_cast<float>(entry.value.born_x), static_cast<float>(entry.value.born_y)};
        }
        return {};
    }
};

}  // namespace

const DupKind& regionKind() {
    static const RegionKind kind;
    return kind;
}

const DupKind& extraterritorialBossKind() {
    static const ExtraterritorialBossKind kind;
    return kind;
}

}  // namespace dev
