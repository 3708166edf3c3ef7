// The run in progress, whatever its kind: its start and end, its wave or stage, what must be beaten and whether it
// is down, the experience gained, the advance dungeon's progress and awards, and the guide boss's health. Each kind's
// trace fills the fields it has; the trace panels read them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/DupProtocol.h"

/// A monster or boss to beat: down or not, or for a region stage how many of the group are killed.
struct DupTraceMonster {
    int tid = 0;
    int state = 0;  // 0 alive, 1 down
    int count = 0;
    int total = 0;
};

/// The health of the boss family's guide boss.
struct DupBossHp {
    std::int64_t curHp = 100;
    std::int64_t maxHp = 100;
};

class DupTraceVo : public BaseModel {
public:
    /// A new run: every field but the region's boss list starts over.
    void initData();
    /// A new account: nothing of the last one's run is kept.
    void forget();

    std::int64_t getEndTime() const { return _endTime; }
    const std::vector<RewardRecord>& getAwardList() const { return _awardList; }
    int getWaveId() const { return _waveId; }
    const std::vector<DupTraceMonster>& getMonsterList() const { return _monsterList; }
    std::int64_t getExp() const { return _exp; }
    bool getIsFirstPassed() const { return _isFirstPassed; }
    std::int64_t getPetExp() const { return _petExp; }
    /// Empty until a region trace arrives.
    const std::optional<std::vector<DupTraceMonster>>& getBossList() const { return _bossList; }

    void parseExpTraceServerData(std::int64_t endTime, int midx, std::int64_t exp, int killMons);
    void parseCharacterExpServerData(std::int64_t amount) { _exp += amount; }
    void parsePetExpSeverData(std::int64_t amount) { _petExp += amount; }
    void parseMultiDupTraceServerData(std::int64_t endTime, int isFirst, const std::vector<DupMonsterState>& bosses);
    /// The monsters of the entered dungeon's first wave, alive, unless the run has its list already.
    void updateStressTraceData(std::int64_t endTime, int isFirst, int enteredDupId);
    void parseVipTraceData(std::int64_t endTime, int isPass, int bossTid);
    /// The story's goals: each monster with how many are down.
    void praseTyroTraceData(std::int64_t endTime, const std::vector<DupMonsterCount>& monsters);
    /// The awards so far, higher colours first.
    void parsePushTraceData(int count, int total, std::vector<RewardRecord> awards, std::int64_t endTime);
    /// The monsters of the first wave, down when the floor is passed, unless the run has its list already.
    void parsePressureTraceData(std::int64_t endTime, int isFirst, int enteredDupId);
    void parsDupBossFamilyData(std::int64_t curHp, std::int64_t maxHp) { _dupBossFamilyData = {curHp, maxHp}; }
    void parseLimitTraceData(std::int64_t startTime, std::int64_t endTime, int isFirst, int enteredDupId);
    void parseRegionTraceData(std::int64_t endTime, int stage, int isPass, const std::vector<DupMonsterState>& bosses,
                              const std::vector<DupMonsterCount>& monsters);

    // Read by the windows.
    std::int64_t _startTime = 0;
    std::int64_t _endTime = 0;
    std::int64_t _exp = 0;
    std::int64_t _petExp = 0;
    int _count = 0;
    int _total = 0;
    int _kill_mons = 0;
    DupBossHp _dupBossFamilyData;

private:
    /// Fills an empty list from the first wave of the dungeon, one entry a monster template.
    void buildMonsterList(int dupId, int state);

    std::vector<RewardRecord> _awardList;
    int _waveId = 0;
    std::vector<DupTraceMonster> _monsterList;
    std::optional<std::vector<DupTraceMonster>> _bossList;
    bool _isFirstPassed = false;
};
