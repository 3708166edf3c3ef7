// One slot of a bond box board: its index, its reward and whether it has been drawn.
#pragma once

#include "protocol/PropsProtocol.h"

class TreasureItemVo {
public:
    void decode(const TreasureBoxSlotEntry& entry) {
        _index = entry.index;
        _rewardItem = entry.reward_item;
        _getState = entry.state;
    }
    int getIndex() const { return _index; }
    void setIndex(int index) { _index = index; }
    const RewardRecord& getRewardItem() const { return _rewardItem; }
    void setRewardItem(const RewardRecord& reward) { _rewardItem = reward; }
    int getGetState() const { return _getState; }
    void setGetState(int state) { _getState = state; }
    bool isGet() const { return _getState == 1; }

private:
    int _index = 0;
    RewardRecord _rewardItem;
    int _getState = 0;
};
