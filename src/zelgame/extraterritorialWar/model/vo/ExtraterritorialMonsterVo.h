// The field's hunt monsters: when they next refresh, how many special ones are alive of how many, where those stand,
// and what the two kinds drop.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "protocol/ProtocolType.h"

struct MonsterPositionRecord;

class ExtraterritorialMonsterVo {
public:
    ExtraterritorialMonsterVo();

    void updateMonsterMainViewData(std::int64_t nextTime, int alive, int total);
    /// When the last special monster falls, their places are cleared first.
    void updateMonsterData(std::int64_t nextTime, int alive);
    void updateSpecialMonsterPositionDataList(const std::vector<MonsterPositionRecord>& records);
    const std::vector<engine::Vec2>& getSpecialMonsterPositionDataList() const { return _positions; }
    std::int64_t getNextMonsterRefreshedTime() const { return _nextMonsterRefreshedTime; }
    int getCurrentMonstersCount() const { return _curMonstersCount; }
    int getTotalMonstersCount() const { return _totalMonstersCount; }
    const std::vector<RewardRecord>& getNormalMonsterDropAwardDataList() const { return _normalAwards; }
    const std::vector<RewardRecord>& getSpecialMonsterDropAwardDataList() const { return _specialAwards; }

private:
    std::int64_t _nextMonsterRefreshedTime = 0;
    int _curMonstersCount = 0;
    int _totalMonstersCount = 0;
    std::vector<engine::Vec2> _positions;
    std::vector<RewardRecord> _normalAwards, _specialAwards;
};
