// One player's run through a dungeon, from the granted entry to the report.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/DupProtocol.h"

struct DupConfigRow;
struct DupMissionRecord;

namespace dev {

struct DupRun {
    /// The mission being fought, counted from 1; nothing past the last one.
    const DupMissionRecord* mission() const;
    bool isLastMission() const;
    /// The monsters of the current mission by template, with how many of each there are.
    std::map<int, int> monstersToBeat() const;

    const DupConfigRow* row = nullptr;
    int dupId = 0;
    int type = 0;
    /// Whose copy of the dungeon's maps the run is fought on.
    std::string owner;
    int missionIndex = 1;
    /// The copy on which the current mission's monsters stand; 0 before they are placed.
    int spawnedOn = 0;
    /// When the begin count-down ends.
    std::int64_t startedAt = 0;
    /// The player has been told the trace again as the run began.
    bool isBegunTold = false;
    /// When the current wave's monsters wake: the begin count-down's end, or a pause after the wave before.
    std::int64_t waveAt = 0;
    /// The next wave on the same map comes only when its pause is over.
    bool waveWaits = false;
    std::int64_t endsAt = 0;
    /// Of the current mission, by template.
    std::map<int, int> killed;
    int killsInAll = 0;
    /// What the exp dungeon has paid so far, and of it what the bonus buffs added.
    std::int64_t expGained = 0;
    std::int64_t expFromBuffs = 0;
    bool reported = false;
    /// Of a passed run: the missions it is paid for.
    int cleared = 0;
    bool firstClear = false;
    /// The player paid gold for an extra place.
    bool paidForPlace = false;
    bool passed = false;
    std::int64_t passedAt = 0;
    /// The clock ran out, or the player fell in a dungeon for one: the run can no longer be passed.
    bool failed = false;
    /// The damage the player has dealt to the run's monsters.
    std::int64_t damage = 0;
    /// What the run has given, once: its missions' awards, and the groups of other kinds that the dungeon adds.
    std::vector<RewardRecord> awards;
    std::vector<DupAwardGroup> extraAwards;
    /// The numbers that the result window reads, by key, as the run's end left them.
    std::vector<DupParamEntry> params;
};

}  // namespace dev
