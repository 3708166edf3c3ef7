/*
 * Stores the girl box's panel, draw and count replies. Draws and counts fire their events from
 * here once the fields are set, while a panel is stored silently and reported by the model.
 */
#include "zelgame/beautyLottery/model/vo/BeautyLotteryVo.h"

#include <algorithm>

#include "core/mvc/BaseController.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"

void BeautyLotteryVo::updateViewData(const SC_BEAUTY_BOX_PANEL_RETURN& panel) {
    _isOpen = panel.isOpen;
    storePrices(panel.onceFreeCount, panel.onceGoldCost, panel.tenTimesGoldCost, panel.onceConsumeItemTid,
                panel.onceConsumeItemCount);
    _itemDataList = panel.itemDataList;
    _bestItemTimes = panel.bestItemTimes;
}

void BeautyLotteryVo::updateLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awardDataList,
                                        int bestItemTimes) {
    _onceFreeCount = std::max(onceFreeCount, 0);
    _awardDataList = awardDataList;
    _bestItemTimes = bestItemTimes;
    // The prizes go out first and the bare notice second; both follow the stores, so handlers can
    // also read the record.
    fireGlobalEvent(Event::UpdateBeautyLotteryAward{awardDataList});
    fireGlobalEvent(Event::BeautyLotteryCallBack{});
}

void BeautyLotteryVo::updateLotteryCount(int lotteryCount, int needLotteryCount) {
    _lotteryCount = std::max(lotteryCount, 0);
    _needLotteryCount = std::max(needLotteryCount, 0);
    fireGlobalEvent(Event::UpdateLotteryCount{});
}

const RewardRecord* BeautyLotteryVo::getItemDataList(int position) const {
    // Position 1 is index 0; 0 or size + 1 gives null. The pointer holds only until the next panel
    // replaces the list.
    if (position < 1 || position > static_cast<int>(_itemDataList.size())) return nullptr;
    return &_itemDataList.at(static_cast<std::size_t>(position - 1));
}
