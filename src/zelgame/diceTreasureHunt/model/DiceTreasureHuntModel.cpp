/*
 * Holds the dice board's state as reported and derives from it what the windows show. The reset
 * and free throw fields count what has been used, and the getters subtract them from configured
 * limits to give what is left. setBoard replaces the whole board, setThrow only what a throw
 * changes, and both announce a red dot update when the used free throws differ. Box contents are
 * not stored: the model keeps box ids by grid and looks up their rows on demand.
 */
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "params/diceTreasureHunt.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/yaopool_treasure_config.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/constData/DiceTreasureHuntDefine.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

using DiceTreasureHuntDefine::GRID_MAX_INDEX;

bool isOnBoard(int gridIndex) {
    // Both ends count: 0 and 25 pass, while -1 and 26 are logged and refused.
    if (gridIndex >= 0 && gridIndex <= GRID_MAX_INDEX) return true;
    log_warn("the dice board has no grid {}", gridIndex);
    return false;
}

}  // namespace

void DiceTreasureHuntModel::initData() {
    _resetCount = 0;
    _curGridIdx = 1;
    _huntFreeCount = 0;
    _dicePoint = 0;
    _isAutoBuyExchangeItem = false;
    _recordDataList.clear();
    _gridBoxAwardData.clear();
    _boxIndexList.clear();
}

void DiceTreasureHuntModel::setBoard(int resetCount, int gridIndex, int freeCount, std::vector<int> boxIds) {
    _resetCount = resetCount;
    // A refused index leaves the avatar's last valid grid in place, while the other values are
    // still taken over.
    if (isOnBoard(gridIndex)) _curGridIdx = gridIndex;
    // Compared before the field is overwritten; the event is fired last, so a listener that asks
    // for the red dot state reads the new board.
    const bool freeChanged = freeCount != _huntFreeCount;
    _huntFreeCount = freeCount;
    _boxIndexList = std::move(boxIds);
    if (freeChanged) fireGlobalEvent(Event::UpdateDiceTreasureHuntRedDot{});
}

void DiceTreasureHuntModel::setThrow(int gridIndex, int freeCount, int dicePoint) {
    if (isOnBoard(gridIndex)) _curGridIdx = gridIndex;
    const bool freeChanged = freeCount != _huntFreeCount;
    _huntFreeCount = freeCount;
    _dicePoint = dicePoint;
    if (freeChanged) fireGlobalEvent(Event::UpdateDiceTreasureHuntRedDot{});
}

void DiceTreasureHuntModel::addBoxAwards(const std::vector<RewardRecord>& awards) {
    _gridBoxAwardData = awards;
    for (const RewardRecord& award : awards) {
        // Inserting one by one at the front puts the last award of the batch on top. With room for
        // three, a log of A, B, C that receives D and then E ends as E, D, A.
        _recordDataList.insert(_recordDataList.begin(), award);
        if (countOf(_recordDataList) > getRecordCountMax()) _recordDataList.pop_back();
        // Fired once per award, though getGridBoxAwardData already returns the whole batch at the
        // first event.
        fireGlobalEvent(Event::UpdateDiceTreasureHuntGridBoxAward{});
    }
}

int DiceTreasureHuntModel::getResetCount() const {
    // With a limit of 3 and 1 used, 2 are left. The floor of 0 covers a limit that is smaller than
    // the number already used.
    return std::max(0, ConfigManager::getSystemParam(param::DiceResets) - _resetCount);
}

bool DiceTreasureHuntModel::isResetCountUsedUp() const {
    // Both conditions are needed: with no resets left, the current round can still be played until
    // the last grid.
    return getResetCount() <= 0 && getIsReachLastGrid();
}

int DiceTreasureHuntModel::getHuntFreeCount() const {
    return std::max(0, getHuntMaxFreeCount() - _huntFreeCount);
}

int DiceTreasureHuntModel::getHuntMaxFreeCount() const {
    return ConfigManager::getSystemParam(param::DiceFreeThrows);
}

int DiceTreasureHuntModel::getExchangeItemTid() {
    return DiceTreasureHuntDefine::EXCHANGE_ITEM_TID;
}

std::int64_t DiceTreasureHuntModel::getExhangeItemCountInBag() const {
    return BagModel::get().getCntByItemTId(getExchangeItemTid());
}

int DiceTreasureHuntModel::getExhangeItemCost() const {
    return ConfigManager::getSystemParam(param::DiceThrowItems);
}

int DiceTreasureHuntModel::getHuntGoldCost() const {
    return ConfigManager::getSystemParam(param::DiceExchangeItemGold);
}

int DiceTreasureHuntModel::getResetGoldCost() const {
    return ConfigManager::getSystemParam(param::DiceResetGold);
}

int DiceTreasureHuntModel::getRecordCountMax() const {
    return ConfigManager::getSystemParam(param::DiceLogLength);
}

bool DiceTreasureHuntModel::checkNeedBuyExchangeItem() const {
    return getHuntFreeCount() <= 0 && getExhangeItemCountInBag() <= 0;
}

Ptr<const YaopoolTreasureRow> DiceTreasureHuntModel::getGridBoxData(int gridIndex) const {
    // Two lookups: the grid gives the id of the box dealt to it, and the id gives the configured
    // row. Either can fail, so callers must check the result.
    const auto boxId = findNth(_boxIndexList, gridIndex);
    return boxId ? ConfigManager::getDiceTreasureHuntConfig(*boxId) : nullptr;
}

std::vector<RewardRecord> DiceTreasureHuntModel::getLastBoxAwardData() const {
    const auto box = getGridBoxData(GRID_MAX_INDEX);
    return box ? box->treasure_reward : std::vector<RewardRecord>();
}

bool DiceTreasureHuntModel::getIsReachLastGrid() const {
    return _curGridIdx == GRID_MAX_INDEX;
}

bool DiceTreasureHuntModel::getRedDotState() const {
    return getHuntFreeCount() > 0 || ShopController::getModel().hasRedPtByType(ShopDefine::ViewTab::XianLing);
}
