// The player's VIP level and experience, and which of its awards were collected.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "core/mvc/BaseModel.h"

class VipModel : public BaseModel {
public:
    void updateVipInfo(int level, std::int64_t exp, const std::vector<int>& onceAwards, int weekAwardLevel);
    void updateVipLv(int level, std::int64_t exp);
    /// These two note a collected award.
    void updateVipOnceState(int level);
    void updateVipWeekLv(int level);
    void clear();

    int getVipLv() const { return _level; }
    std::int64_t getVipExp() const { return _exp; }
    /// The experience in all that a level takes; 0 for one that does not exist.
    static std::int64_t getNeedExp(int level);
    bool isGotOnceAward(int level) const { return _onceAwards.contains(level); }
    bool isWeekAwardWaiting() const { return _level > 0 && _weekAwardLevel == 0; }
    /// Whether an award waits.
    bool isRedOnFunc() const;
    bool getPetDungeonAutoFree() const;

private:
    int _level = 0;
    std::int64_t _exp = 0;
    std::set<int> _onceAwards;
    int _weekAwardLevel = 0;
};
