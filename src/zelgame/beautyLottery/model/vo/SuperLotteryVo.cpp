/*
 * Stores what the server sends about the super box and announces each change by a global event
 * after the new values are in place, so a handler that reads the object back sees them. Panel data
 * replaces the prices, featured pet and board, a refresh replaces only the pet and board, and a
 * draw result only the free count and prizes. The end time arrives separately and alone decides
 * whether the box counts as open.
 */
#include "zelgame/beautyLottery/model/vo/SuperLotteryVo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/mvc/BaseController.h"
#include "schema/pet_cfg.h"
#include "schema/pet_draw.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/global/GameData.h"

void SuperLotteryVo::updateOverTime(std::int64_t overTime) {
    _overTime = overTime;
    fireGlobalEvent(Event::UpdateSuperLotteryActivateState{});
}

void SuperLotteryVo::updateViewData(const SC_SUPER_BEAUTY_BOX_PANEL& panel) {
    storePrices(panel.onceFreeCount, panel.onceGoldCost, panel.tenTimesGoldCost, panel.onceConsumeItemTid,
                panel.onceConsumeItemCount);
    _petId = panel.petId;
    _petItemTid1 = panel.petItemTid1;
    _petItemTid2 = panel.petItemTid2;
    _refreshGoldCost = std::max<std::int64_t>(panel.refreshGoldCost, 0);
    _canRefresh = panel.canRefresh;
    _itemDataList = panel.itemDataList;
    fireGlobalEvent(Event::UpdateSuperLotteryView{});
}

void SuperLotteryVo::updateLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awardDataList) {
    _onceFreeCount = std::max(onceFreeCount, 0);
    _awardDataList = awardDataList;
    // The award event carries the prizes for an award window that is already open; the callback
    // event after it carries no data.
    fireGlobalEvent(Event::UpdateBeautyLotteryAward{awardDataList});
    fireGlobalEvent(Event::SuperLotteryCallBack{});
}

void SuperLotteryVo::updatePetId(const SC_SUPER_BEAUTY_BOX_REFRESH& refresh) {
    _petId = refresh.petId;
    _petItemTid1 = refresh.petItemTid1;
    _petItemTid2 = refresh.petItemTid2;
    _itemDataList = refresh.itemDataList;
    fireGlobalEvent(Event::UpdateSuperLotteryPet{});
}

bool SuperLotteryVo::getIsOpen() const {
    return _overTime >= GameData::get().getServerTime();
}

const SuperBoxBoardEntry* SuperLotteryVo::getItemDataList(int position) const {
    // Positions count from 1: with 14 entries, 1 reads index 0 and 14 reads index 13, while 0 and
    // 15 give null. The pointer leads into _itemDataList, so it must not be kept across the next
    // panel or refresh.
    if (position < 1 || position > static_cast<int>(_itemDataList.size())) return nullptr;
    return &_itemDataList.at(static_cast<std::size_t>(position - 1));
}

const BeautyLookingShowCfgRow* SuperLotteryVo::getSortedPetItem(int position) {
    // With the box closed or the pet missing from the table, the rows stay in whatever order they
    // last had.
    const auto pet = getIsOpen() ? conf(table::pet_cfg).find(_petId) : nullptr;
    if (pet) {
        const int featuredCard = pet->item_id;
        std::ranges::stable_sort(_petItemDataList, [featuredCard](const auto* left, const auto* right) {
            const bool leftFirst = left->pet_item_tid == featuredCard;
            const bool rightFirst = right->pet_item_tid == featuredCard;
            // With cards 30, 10 and 20 and 20 featured, the order becomes 20, 10, 30. The stored
            // list itself is reordered, which is why this getter is not const.
            if (leftFirst != rightFirst) return leftFirst;
            return left->pet_item_tid < right->pet_item_tid;
        });
    }
    return getPetItemDataList(position);
}
