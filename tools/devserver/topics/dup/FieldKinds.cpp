// The dungeons of the extraterritorial field: a region stage, entered with a ticket, traces its groups and bosses; the
// extraterritorial boss dungeon, shared by everyone who enters it during an opening, traces its waves of normal bosses
// with their count-downs, then the final boss with its life, the damage rankings of players and guilds and the markers
// of the bosses that stand.
#include <algorithm>

#include "devserver/server/Ranking.h"
#include "devserver/server/Session.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/field/Field.h"
#include "devserver/topics/field/FieldBosses.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "schema/region_dup.h"

namespace dev {
namespace {

constexpr int BOSS_MONSTER = 2;  // the monster table's kind of a boss
constexpr int FINAL_WAVE = 5;

bool isBoss(int tid) {
    const auto monster = conf(table::monster).find(tid);
    return monster && monster->type == BOSS_MONSTER;
}

int killedOf(const DupRun& run, int tid) {
    const auto found = run.killed.find(tid);
    return found == run.killed.end() ? 0 : found->second;
}

/// A region dungeon is entered with its tickets, bought for gold, which the entry or a sweep uses up.
Ptr<const RegionPointRow> pointOf(int dupId) {
    return ConfigManager::getExtraterritorialDupPiontConfig(dupId);
}

bool holdsTickets(Dungeons& dungeons, Session& session, const RegionPointRow& point) {
    return point.item_tid != 0 && dungeons.server().topic<Bag>().count(session, point.item_tid) >= point.cost_num;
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
    /// A grade of a group opens once the dungeon before it is passed.
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& row,
                   bool /*paysForPlace*/) const override {
        const auto point = pointOf(row.id);
        if (!point) return Dungeons::NoSuchDungeon;
        if (point->pre_dupid != 0 && !dungeons.savesOf(*session.character).hasCleared(point->pre_dupid))
            return Dungeons::PreviousStageFirst;
        return holdsTickets(dungeons, session, *point) ? 0 : Dungeons::NoRunsLeft;
    }
    void onEnter(Dungeons& dungeons, Session& session, DupRun& run) const override {
        if (const auto point = pointOf(run.dupId))
            dungeons.server().topic<Bag>().take(session, point->item_tid, point->cost_num);
    }
    /// A clear raises the field's activity.
    void onPass(Dungeons& dungeons, Session& session, DupRun& /*run*/) const override {
        dungeons.server().topic<StagePanels>().sendRegionPanel(session);
        dungeons.server().topic<Field>().addActivity(session, Field::ACTIVITY_A_CLEAR);
    }
    /// A dungeon passed before is swept for the tickets of an entry.
    std::vector<DupSweepRecord> sweep(Dungeons& dungeons, Session& session, int dupId) const override {
        const auto row = ConfigManager::getDupCfg(dupId);
        const auto point = pointOf(dupId);
        if (!row || !point || !dungeons.savesOf(*session.character).hasCleared(dupId) ||
            !holdsTickets(dungeons, session, *point) ||
            !dungeons.server().topic<Bag>().take(session, point->item_tid, point->cost_num)) {
            return {};
        }
        return {Dungeons::sweepRecordOf(*row)};
    }
    void sendPanel(Dungeons& dungeons, Session& session) const override {
        dungeons.server().topic<StagePanels>().sendRegionPanel(session);
    }
};

/// Keys of the extraterritorial boss's report, and a won fight.
constexpr int GUILD_RANK_KEY = 1;
constexpr int PLAYER_RANK_KEY = 2;
constexpr int OUTCOME_KEY = 3;
constexpr int WON = 1;
/// The next wave wakes this long after one has fallen.
constexpr int WAVE_PAUSE_SECONDS = 10;

struct Rankings {
    SC_REGION_PLAYER_HURTRANK players;
    SC_REGION_GUILD_HURTRANK guilds;
};

/// The damage of those fighting on the run's copy, by player and by guild, highest first.
Rankings rankingsOn(Dungeons& dungeons, const DupRun& run) {
    Rankings rankings;
    GuildStore& guilds = dungeons.server().topic<Guilds>().store();
    for (const auto inside : dungeons.playersOn(run)) {
        const auto theirs = dungeons.runOf(*inside);
        const std::int64_t damage = theirs ? theirs->damage : 0;
        const std::string& id = inside->character->id();
        rankings.players.list.push_back(
            {.player_id = parseInteger(id).value_or(0), .player_name = baseData(*inside).name, .hurt = damage});
        rankings.players.total += damage;
        const auto guild = guilds.guildOf(id);
        if (!guild) continue;
        const std::int64_t guildId = parseInteger(guild->record.id).value_or(0);
        auto& list = rankings.guilds.list;
        auto entry = std::ranges::find(list, guildId, &DupGuildHurt::guild_id);
        if (entry == list.end())
            entry = list.insert(list.end(), {.guild_id = guildId, .guild_name = guild->record.name});
        entry->hurt += damage;
        rankings.guilds.total += damage;
    }
    rankHighestFirst(rankings.players.list, &DupPlayerHurt::hurt);
    rankHighestFirst(rankings.guilds.list, &DupGuildHurt::hurt);
    return rankings;
}

/// The final boss is the last mission's first monster; the missions before it are the normal bosses' waves.
Ptr<const DupMonsterEntry> finalBossOf(const DupRun& run) {
    const auto& missions = run.row->mission_list;
    if (missions.empty() || missions.back().mon_list.empty()) return nullptr;
    return &missions.back().mon_list.front();
}

/// Everyone who enters a boss during one of its openings fights it on the same copy; an ordinary place takes tickets,
/// an extra one gold, and the boss's fall closes it until its next opening.
class ExtraterritorialBossKind : public DupKind {
public:
    int wavePauseSeconds() const override { return WAVE_PAUSE_SECONDS; }
    std::string copyOwner(Dungeons& dungeons, Session& /*session*/, int dupId) const override {
        return dungeons.server().topic<FieldBosses>().copyOwner(dupId);
    }
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& row, bool paysForPlace) const override {
        return dungeons.server().topic<FieldBosses>().check(session, row.id, paysForPlace);
    }

    /// The wave with its count-down and normal bosses, the final boss with its life, and the damage rankings.
    void sendTrace(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        const std::int64_t toWave =
            run.passed ? 0 : std::max<std::int64_t>(0, run.waveAt - dungeons.server().wholeNow());
        SC_DUP_REGION_MULTI_TRACE trace{.end_time = run.endsAt,
                                        .wave_index = run.isLastMission() ? FINAL_WAVE : run.missionIndex,
                                        .wave_cd = static_cast<int>(toWave),
                                        .dup_id = run.dupId};
        if (!run.isLastMission()) {
            for (const auto& [tid, total] : run.monstersToBeat())
                trace.normal_boss.push_back({.tid = tid, .count = std::min(killedOf(run, tid), total), .total = total});
        }
        const auto final = finalBossOf(run);
        if (final) {
            trace.final_boss.push_back({.tid = final->key,
                                        .state = run.passed ? 1 : 0,
                                        .pos_x = final->value.born_x,
                                        .pos_y = final->value.born_y});
        }
        session.send(trace);
        if (final) sendFinalBossLife(dungeons, session, run, final->key);
        Rankings rankings = rankingsOn(dungeons, run);
        session.send(rankings.players);
        session.send(rankings.guilds);
    }
    /// The place is taken, and a wave's bosses are marked on the map while they stand.
    void onEnter(Dungeons& dungeons, Session& session, DupRun& run) const override {
        dungeons.server().topic<FieldBosses>().admit(session, run.dupId, run.paidForPlace);
        addMarkers(session, run);
    }
    bool onWaveCleared(Dungeons& /*dungeons*/, Session& session, DupRun& run) const override {
        addMarkers(session, run);
        return false;
    }
    void onKill(Dungeons& /*dungeons*/, Session& session, DupRun& run, int tid) const override {
        const auto& monsters = run.mission()->mon_list;
        const auto found = std::ranges::find(monsters, tid, &DupMonsterEntry::key);
        if (found != monsters.end())
            session.send(SC_REGION_REMOVE_MONS{.list = {{.group = found->value.group, .mon_id = tid}}});
    }
    /// The result window reads the two places and the outcome.
    void onPass(Dungeons& dungeons, Session& session, DupRun& run) const override {
        const Rankings rankings = rankingsOn(dungeons, run);
        const std::int64_t own = parseInteger(session.character->id()).value_or(0);
        const auto guild = dungeons.server().topic<Guilds>().store().guildOf(session.character->id());
        const std::int64_t guildId = guild ? parseInteger(guild->record.id).value_or(0) : 0;
        run.params = {{GUILD_RANK_KEY, guild ? placeOf(rankings.guilds.list, guildId, &DupGuildHurt::guild_id) : 0},
                      {PLAYER_RANK_KEY, placeOf(rankings.players.list, own, &DupPlayerHurt::player_id)},
                      {OUTCOME_KEY, WON}};
        dungeons.server().topic<FieldBosses>().bringDown(run.dupId);
    }

private:
    static void addMarkers(Session& session, const DupRun& run) {
        SC_REGION_ADD_MONS markers;
        for (const DupMonsterEntry& entry : run.mission()->mon_list) {
            markers.list.push_back(
                {.group = entry.value.group, .pos = {entry.value.born_x, entry.value.born_y}, .mon_id = entry.key});
        }
        session.send(markers);
    }
    /// The final boss's life as it stands on the copy; full until it comes, nothing once it has fallen.
    static void sendFinalBossLife(Dungeons& dungeons, Session& session, const DupRun& run, int tid) {
        const auto place = dungeons.placeOf(run);
        const auto actors = place ? dungeons.world().actorsOn(*place) : std::vector<Ptr<Actor>>{};
        const auto boss = std::ranges::find_if(actors, [tid](const auto actor) {
            const auto monster = actor->template as<MapMonsterRecord>();
            return monster && monster->tid == tid;
        });
        const std::int64_t full = boss != actors.end() ? (*boss)->maxHp : Monsters::lifeOf(tid);
        const std::int64_t left = run.passed ? 0 : boss != actors.end() ? (*boss)->hp : full;
        session.send(SC_BOSS_HP{.hp = left, .max_hp = full});
    }
    /// A place counted from 1; 0 when not ranked.
    template <class Entry, class Key>
    static int placeOf(const std::vector<Entry>& list, Key key, Key Entry::* field) {
        const auto found = std::ranges::find(list, key, field);
        return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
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
