/*
 * Collects the state of the current run from trace messages that differ by dungeon kind, each
 * writing just the fields it carries. Fields a message leaves out keep their old values, so
 * initData has to run between two runs. Some kinds send their monsters, and those lists replace
 * the old one; the stress, pressure and limit traces take theirs from the dungeon's config row
 * through buildMonsterList.
 */
#include "zelgame/dup/model/vo/DupTraceVo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/dup_config.h"

namespace {

std::vector<DupTraceMonster> fromStates(const std::vector<DupMonsterState>& monsters) {
    std::vector<DupTraceMonster> list;
    for (const DupMonsterState& monster : monsters) list.push_back({.tid = monster.tid, .state = monster.state});
    return list;
}

}  // namespace

void DupTraceVo::initData() {
    // forget drops the boss list too, so it is set aside first and put back afterwards.
    auto bossList = std::move(_bossList);
    forget();
    _bossList = std::move(bossList);
}

void DupTraceVo::forget() {
    _startTime = 0;
    _endTime = 0;
    _exp = 0;
    _petExp = 0;
    _count = 0;
    _total = 0;
    _kill_mons = 0;
    _dupBossFamilyData = {};
    _awardList.clear();
    _waveId = 0;
    _monsterList.clear();
    _bossList.reset();
    _isFirstPassed = false;
}

void DupTraceVo::parseExpTraceServerData(std::int64_t endTime, int midx, std::int64_t exp, int killMons) {
    _endTime = endTime;
    _waveId = midx;
    // This is a total that overwrites what parseCharacterExpServerData has added up so far.
    _exp = exp;
    _kill_mons = killMons;
}

void DupTraceVo::parseMultiDupTraceServerData(std::int64_t endTime, int isFirst,
                                              const std::vector<DupMonsterState>& bosses) {
    _endTime = endTime;
    _isFirstPassed = isFirst != 0;
    _monsterList = fromStates(bosses);
}

void DupTraceVo::updateStressTraceData(std::int64_t endTime, int isFirst, int enteredDupId) {
    _isFirstPassed = isFirst != 0;
    _endTime = endTime;
    // The monsters start alive whatever isFirst says, unlike in the pressure and limit traces,
    // which pass it on as the state.
    buildMonsterList(enteredDupId, 0);
}

void DupTraceVo::parseVipTraceData(std::int64_t endTime, int isPass, int bossTid) {
    _isFirstPassed = isPass != 0;
    _endTime = endTime;
    // The pass mark does not touch the boss, which is listed as alive.
    _monsterList = {{.tid = bossTid, .state = 0}};
}

void DupTraceVo::praseTyroTraceData(std::int64_t endTime, const std::vector<DupMonsterCount>& monsters) {
    _endTime = endTime;
    _monsterList.clear();
    for (const DupMonsterCount& monster : monsters)
        _monsterList.push_back({.tid = monster.tid, .count = monster.count, .total = monster.total});
}

void DupTraceVo::parsePushTraceData(int count, int total, std::vector<RewardRecord> awards, std::int64_t endTime) {
    _count = count;
    _total = total;
    std::ranges::stable_sort(awards, std::greater<>(), &RewardRecord::color);
    _awardList = std::move(awards);
    _endTime = endTime;
}

void DupTraceVo::parsePressureTraceData(std::int64_t endTime, int isFirst, int enteredDupId) {
    _isFirstPassed = isFirst != 0;
    _endTime = endTime;
    buildMonsterList(enteredDupId, isFirst);
}

void DupTraceVo::parseLimitTraceData(std::int64_t startTime, std::int64_t endTime, int isFirst, int enteredDupId) {
    _isFirstPassed = isFirst != 0;
    _startTime = startTime;
    _endTime = endTime;
    buildMonsterList(enteredDupId, isFirst);
}

void DupTraceVo::parseRegionTraceData(std::int64_t endTime, int stage, int isPass,
                                      const std::vector<DupMonsterState>& bosses,
                                      const std::vector<DupMonsterCount>& monsters) {
    _monsterList.clear();
    for (const DupMonsterCount& group : monsters) {
        _monsterList.push_back({.tid = group.tid, .count = group.count, .total = group.total});
    }
    _endTime = endTime;
    _waveId = stage;
    _isFirstPassed = isPass != 0;
    // From here on the list counts as present, even with no bosses in it, which readers can tell
    // from the empty optional before a region trace.
    _bossList = fromStates(bosses);
}

void DupTraceVo::buildMonsterList(int dupId, int state) {
    // A list already there wins, so a repeated trace updates times and marks but not the monsters.
    // If initData were not called first, a new run would keep the last run's monsters.
    if (!_monsterList.empty()) return;
    const auto row = ConfigManager::getDupCfg(dupId);
    if (!row) return log_warn("the trace of dungeon {}, which has no row", dupId);
    if (row->mission_list.empty()) return;
    for (const DupMonsterEntry& monster : row->mission_list.front().mon_list) {
        // First-wave entries with keys 3, 3 and 5 give two monsters, 3 and 5; how often a key
        // occurs is not kept.
        const bool listed = std::ranges::find(_monsterList, monster.key, &DupTraceMonster::tid) != _monsterList.end();
        if (!listed) _monsterList.push_back({.tid = monster.key, .state = state});
    }
}
