// The state of the girl box as the server last described it: its board, prices, free draw, last prizes, logs and the
// draws counted toward the super box.
#pragma once

#include <utility>

#include "zelgame/beautyLottery/model/vo/LotteryBoxState.h"

struct SC_BEAUTY_BOX_PANEL_RETURN;

class BeautyLotteryVo : public LotteryBoxState {
public:
    /// The draw board's slots.
    static constexpr int SLOT_COUNT = 14;
    static constexpr int SHOWCASE_CLASS = 1;

    BeautyLotteryVo() { loadShowcase(SHOWCASE_CLASS); }

    /// Reports the new panel a second later.
    void updateViewData(const SC_BEAUTY_BOX_PANEL_RETURN& panel);
    void updateLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awardDataList, int bestItemTimes);
    void updateLotteryCount(int lotteryCount, int needLotteryCount);

    bool getIsOpen() const { return _isOpen == 1; }
    int getBestItemTimes() const { return _bestItemTimes; }
    /// The board's prize at `position` (from 1); empty past its end.
    const RewardRecord* getItemDataList(int position) const;
    const std::vector<RewardRecord>& getItemDataList() const { return _itemDataList; }
    /// The draws counted and the draws needed.
    std::pair<int, int> getLotteryCount() const { return {_lotteryCount, _needLotteryCount}; }
    /// Full while nothing is needed, as before the count has come.
    bool getIsLotteryCountFull() const { return _lotteryCount >= _needLotteryCount; }

private:
    int _isOpen = 0;
    int _bestItemTimes = 0;
    int _lotteryCount = 0;
    int _needLotteryCount = 0;
    std::vector<RewardRecord> _itemDataList;
};
