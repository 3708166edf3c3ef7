// What the server reported of the dice board: the grid, the free throws and resets used, the boxes dealt to the
// grids, the last throw, the last box's awards and the award log; and the counts that follow from them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

struct YaopoolTreasureRow;

class DiceTreasureHuntModel : public BaseModel {
public:
    DiceTreasureHuntModel() { initData(); }
    void initData();

    /// The board as the server dealt it; grid indexes outside the board are logged and kept off it.
    void setBoard(int resetCount, int gridIndex, int freeCount, std::vector<int> boxIds);
    void setThrow(int gridIndex, int freeCount, int dicePoint);
    void setRecordDataList(std::vector<RewardRecord> records) { _recordDataList = std::move(records); }
    /// Each award goes to the front of the log, which keeps the newest up to its length.
    void addBoxAwards(const std::vector<RewardRecord>& awards);

    int getResetCount() const;
    bool isResetCountUsedUp() const;
    int getCurGridIndex() const { return _curGridIdx; }
    int getHuntFreeCount() const;
    int getHuntMaxFreeCount() const;
    int getDicePoint() const { return _dicePoint; }
    const std::vector<RewardRecord>& getRecordDataList() const { return _recordDataList; }
    const std::vector<RewardRecord>& getGridBoxAwardData() const { return _gridBoxAwardData; }
    static int getExchangeItemTid();
    std::int64_t getExhangeItemCountInBag() const;
    int getExhangeItemCost() const;
    int getHuntGoldCost() const;
    int getResetGoldCost() const;
    int getRecordCountMax() const;
    bool checkNeedBuyExchangeItem() const;
    /// Empty for a grid without a box, or a box without a row.
    Ptr<const YaopoolTreasureRow> getGridBoxData(int gridIndex) const;
    std::vector<RewardRecord> getLastBoxAwardData() const;
    bool getIsReachLastGrid() const;
    bool getIsAutoBuyExchangeItem() const { return _isAutoBuyExchangeItem; }
    void setIsAutoBuyExchangeItem(bool isOn) { _isAutoBuyExchangeItem = isOn; }
    bool getRedDotState() const;

private:
    int _resetCount = 0;
    int _curGridIdx = 1;
    int _huntFreeCount = 0;
    int _dicePoint = 0;
    bool _isAutoBuyExchangeItem = false;
    std::vector<RewardRecord> _recordDataList;
    std::vector<RewardRecord> _gridBoxAwardData;
    std::vector<int> _boxIndexList;
};
