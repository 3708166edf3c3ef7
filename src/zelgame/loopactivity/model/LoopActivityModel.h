// The last cycle of limited-time activities that the server told of, and the state of each of its kinds.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/LoopActivityProtocol.h"

struct LoopActivityInfo {
    int round = 0;
    /// 0 while no cycle runs.
    int loop = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

class LoopActivityModel : public BaseModel {
public:
    void updateLoopActivityInfo(int round, int loop, std::int64_t startTime, std::int64_t endTime);
    void updateActivityStates(const std::vector<LoopActivityStateInfo>& list);
    void reset() { *this = {}; }

    const LoopActivityInfo& getLoopActivityInfo() const { return _loopActivityInfo; }
    /// 0 for a kind that has no state.
    int getState(int type) const;
    std::int64_t getCalcTime(int type) const;
    /// The day of the cycle at `now`, from 1 on the calendar day of its start; 0 before it.
    int getDayNum(std::int64_t now) const;

private:
    LoopActivityInfo _loopActivityInfo;
    std::map<int, LoopActivityStateInfo> _curActivityInfos;
};
