// What the older form of the auto-fight tells the pet dungeon: its main panel, its runs' stage records and its finish.
// Only the run summary and the auto-fight window read it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "protocol/DupProtocol.h"

class PetDungeonOlderForm {
public:
    void setPassCur(int stage);
    void setResetRemain(int remain);
    void setStatus(int status);
    void setFormationEnemy(std::vector<DupPetEnemyEntry> enemy);
    void setPassAward(int stage, std::vector<RewardRecord> awards) { _passAward[stage] = std::move(awards); }
    void setPassMax(int stage) { _passMax = stage; }
    void setPassStart(int stage) { _passStart = stage; }
    void setPassEnd(int stage) { _passEnd = stage; }
    void setPassSet(int count) { _passSet = count; }
    void setRewardAutoPass(std::vector<DupPetStageRecord> records) { _rewardAutoPass = std::move(records); }
    /// The newest first: each record goes to the front in turn.
    void insertRewardAutoPass(const std::vector<DupPetStageRecord>& records);
    void setFightResult(std::vector<RewardRecord> rewards, int stage, std::int64_t reportId);

    int getPassCur() const { return _passCur.value_or(0); }
    int getResetRemain() const { return _resetRemain.value_or(0); }
    std::optional<int> getStatus() const { return _status; }
    const std::vector<DupPetEnemyEntry>& getFormationEnemy() const { return _formationEnemy; }
    const std::map<int, std::vector<RewardRecord>>& getPassAward() const { return _passAward; }
    int getPassMax() const { return _passMax; }
    int getPassStart() const { return _passStart; }
    int getPassEnd() const { return _passEnd; }
    int getPassSet() const { return _passSet; }
    const std::optional<std::vector<DupPetStageRecord>>& getRewardAutoPass() const { return _rewardAutoPass; }
    const std::vector<RewardRecord>& getRewardList() const { return _rewardList; }
    int getFightPass() const { return _fightPass; }
    std::int64_t getReportID() const { return _reportId; }

    /// The experience of every stage record.
    std::int64_t getRewardExpMerge() const;
    /// The records' awards merged by template alone: the first of each is kept with the counts added.
    std::vector<RewardRecord> getRewardMerge() const;

private:
    std::optional<int> _passCur;
    std::optional<int> _resetRemain;
    std::optional<int> _status;
    std::vector<DupPetEnemyEntry> _formationEnemy;
    std::map<int, std::vector<RewardRecord>> _passAward;
    int _passMax = 0;
    int _passStart = 0;
    int _passEnd = 0;
    int _passSet = 0;
    std::optional<std::vector<DupPetStageRecord>> _rewardAutoPass;
    std::vector<RewardRecord> _rewardList;
    int _fightPass = 0;
    std::int64_t _reportId = 0;
};
