// The field's activity: the player's score against the five boxes' targets, which boxes are claimed, and what the
// boxes hold.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "protocol/ProtocolType.h"

class ExtraterritorialTaskVo {
public:
    ExtraterritorialTaskVo();

    /// The claimed list replaces the one before.
    void updateTaskData(int value, const std::vector<int>& claimed);
    void updateTaskMainViewData(int value, const std::vector<int>& claimed) { updateTaskData(value, claimed); }
    int getActiveValue() const { return _activeValue; }
    const std::set<int>& getReceivedAwardIdxList() const { return _receivedAwardIdxList; }
    const std::vector<int>& getTargetActiveValueList() const { return _targetActiveValueList; }
    /// The full bar.
    int getMaxTargetActiveValue() const;
    /// A box reached and not yet claimed.
    bool getActiveBoxWhetherCouldReceive() const;
    static std::vector<RewardRecord> getBoxAwardDataList(int box);
    /// What the field task of that content index pays; nothing without its row.
    static std::vector<RewardRecord> getTaskAwardDataList(int index);
    /// Its place among the accepted field tasks, 1 when it is none of them.
    static int getTaskItemIndexByTaskId(int taskId);
    static std::string getTaskIconImgUrl(int position);

private:
    int _activeValue = 0;
    std::set<int> _receivedAwardIdxList;
    std::vector<int> _targetActiveValueList;
};
