/*
 * Keeps the board's state between replies. parserData replaces the slots as a whole, markDrawn
 * then changes them one at a time, and undrawn lists what is left for the light's ring.
 */
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"

#include <algorithm>
#include <set>

#include "platform/base/Log.h"

namespace {

constexpr int SLOTS = 12;

}  // namespace

void LotteryBoxModel::parserData(const SC_TREASURE_BOX_INFO& board) {
    _boxId = board.item_id;
    _modelTidList = board.pet_cards;
    setGoldCost(board.next_price);
    setAddWish(board.next_wish);
    setTotalWish(board.wish);
    _treasureItem.clear();
    std::set<int> seen;
    for (const TreasureBoxSlotEntry& entry : board.slots) {
        // The range is tested before the insert, so a bad index never enters the set. Of two
        // entries with the same index the first stays.
        if (entry.index < 1 || entry.index > SLOTS || !seen.insert(entry.index).second) {
            log_warn("a bond box slot of the index {} is left out", entry.index);
            continue;
        }
        _treasureItem.emplace_back().decode(entry);
    }
    // undrawn relies on this order to give the ascending list that ringOf needs.
    std::ranges::sort(_treasureItem, {}, &TreasureItemVo::getIndex);
    _lastIndex = board.last_index;
}

std::vector<int> LotteryBoxModel::undrawn() const {
    std::vector<int> slots;
    for (const TreasureItemVo& slot : _treasureItem)
        if (!slot.isGet()) slots.push_back(slot.getIndex());
    return slots;
}

// The pointer leads into the slot list and is not to be kept past the next parserData or
// forgetPlayer.
const TreasureItemVo* LotteryBoxModel::slotOf(int index) const {
    const auto found = std::ranges::find(_treasureItem, index, &TreasureItemVo::getIndex);
    return found == _treasureItem.end() ? nullptr : &*found;
}

void LotteryBoxModel::markDrawn(int index) {
    const auto found = std::ranges::find(_treasureItem, index, &TreasureItemVo::getIndex);
    if (found != _treasureItem.end()) found->setGetState(1);
}

void LotteryBoxModel::forgetPlayer() {
    _boxId = 0;
    _treasureItem.clear();
    _goldCost = 0;
    _addWish = 0;
    _totalWish = 0;
    _modelTidList.clear();
    _goldDrawTips = true;
    _lastIndex = 0;
}
