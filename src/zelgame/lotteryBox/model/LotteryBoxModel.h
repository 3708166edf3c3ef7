// The bond box on the board as the server last sent it: its item, its slots in index order, the price and wish of
// the next draw, the wish points collected and the pet cards it shows; and whether a paid draw asks first.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/lotteryBox/model/vo/TreasureItemVo.h"

class LotteryBoxModel : public BaseModel {
public:
    /// Slots of an index outside 1 to 12, or of an index already taken, are left out.
    void parserData(const SC_TREASURE_BOX_INFO& board);

    void setBoxId(std::int64_t boxId) { _boxId = boxId; }
    std::int64_t getBoxId() const { return _boxId; }
    std::vector<TreasureItemVo>& getTreasureItem() { return _treasureItem; }
    const std::vector<TreasureItemVo>& getTreasureItem() const { return _treasureItem; }
    void setGoldCost(std::int64_t cost) { _goldCost = std::max<std::int64_t>(cost, 0); }
    std::int64_t getGoldCost() const { return _goldCost; }
    void setAddWish(int wish) { _addWish = std::max(wish, 0); }
    int getAddWish() const { return _addWish; }
    void setTotalWish(int wish) { _totalWish = std::max(wish, 0); }
    void addTotalWish(int wish) { setTotalWish(_totalWish + wish); }
    int getTotalWish() const { return _totalWish; }
    const std::vector<int>& getModelTidList() const { return _modelTidList; }
    void setGoldDrawTips(bool asks) { _goldDrawTips = asks; }
    bool isShowGoldDrawTips() const { return _goldDrawTips; }
    void setLastIndex(int index) { _lastIndex = index; }
    int getLastIndex() const { return _lastIndex; }
    /// Slot indexes not yet drawn, ascending.
    std::vector<int> undrawn() const;
    const TreasureItemVo* slotOf(int index) const;
    void markDrawn(int index);
    void forgetPlayer();

private:
    std::int64_t _boxId = 0;
    std::vector<TreasureItemVo> _treasureItem;
    std::int64_t _goldCost = 0;
    int _addWish = 0;
    int _totalWish = 0;
    std::vector<int> _modelTidList;
    bool _goldDrawTips = true;
    int _lastIndex = 0;
};
