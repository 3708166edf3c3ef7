// The state of the super box as the server last described it: its end time, featured girl and her two materials, board,
// prices, free draw, last prizes and logs.
#pragma once

#include <cstdint>
#include <utility>

#include "zelgame/beautyLottery/model/vo/LotteryBoxState.h"

struct SC_SUPER_BEAUTY_BOX_PANEL;
struct SC_SUPER_BEAUTY_BOX_REFRESH;

class SuperLotteryVo : public LotteryBoxState {
public:
    static constexpr int SHOWCASE_CLASS = 2;

    SuperLotteryVo() { loadShowcase(SHOWCASE_CLASS); }

    void updateOverTime(std::int64_t overTime);
    void updateViewData(const SC_SUPER_BEAUTY_BOX_PANEL& panel);
    void updateLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awardDataList);
    void updatePetId(const SC_SUPER_BEAUTY_BOX_REFRESH& refresh);

    /// Open up to and including its end second.
    bool getIsOpen() const;
    std::int64_t getOverTime() const { return _overTime; }
    int getPetId() const { return _petId; }
    std::pair<int, int> getPetItemTid() const { return {_petItemTid1, _petItemTid2}; }
    std::int64_t getRefreshGoldCost() const { return _refreshGoldCost; }
    bool getCanRefresh() const { return _canRefresh == 1; }
    const SuperBoxBoardEntry* getItemDataList(int position) const;
    const std::vector<SuperBoxBoardEntry>& getItemDataList() const { return _itemDataList; }
    /// While the box is open, the featured girl's card comes first and the others by card; then the row at
    /// `position` (from 1).
    const BeautyLookingShowCfgRow* getSortedPetItem(int position);

    bool getRefreshTipsNotShowState() const { return _refreshTipsNotShowState; }
    void setRefreshTipsNotShowState(bool notShow) { _refreshTipsNotShowState = notShow; }

private:
    std::int64_t _overTime = 0;
    int _petId = 0;
    int _petItemTid1 = 0;
    int _petItemTid2 = 0;
    std::int64_t _refreshGoldCost = 0;
    int _canRefresh = 0;
    std::vector<SuperBoxBoardEntry> _itemDataList;
    bool _refreshTipsNotShowState = false;
};
