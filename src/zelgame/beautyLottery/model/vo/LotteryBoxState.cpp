/*
 * Keeps the state shared by both boxes and decides whether a draw can be paid for. Prices and free
 * draws come in through `storePrices`, while cards and gold are looked up at the moment of asking.
 */
#include "zelgame/beautyLottery/model/vo/LotteryBoxState.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/mvc/BaseController.h"
#include "schema/pet_draw.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/global/MainPlayData.h"

const BeautyLookingShowCfgRow* LotteryBoxState::getPetItemDataList(int position) const {
    if (position < 1 || position > static_cast<int>(_petItemDataList.size())) return nullptr;
    return _petItemDataList.at(static_cast<std::size_t>(position - 1));
}

bool LotteryBoxState::hasEnoughConsumeItemInBag() const {
    // An item id of 0 means no card is set, so the bag is not asked.
    return _onceConsumeItemTid != 0 && BagController::getModel().getCntByItemTId(_onceConsumeItemTid) > 0;
}

bool LotteryBoxState::checkLotteryEnable(int drawKind) const {
    std::int64_t price = 0;
    if (drawKind == ONCE) {
        // Cards and the free draw count for a single draw only. With a ten-draw price of 900 and
        // 800 gold, ten draws are refused even with a card in the bag.
        if (hasEnoughConsumeItemInBag() || hasOnceFreeCount()) return true;
        price = _onceGoldCost;
    } else if (drawKind == TEN_TIMES) {
        price = _tenTimesGoldCost;
    }
    return price <= MainPlayData::get().getGold();
}

void LotteryBoxState::updateLogData(int logType, const std::vector<DrawLogEntry>& logDataList) {
    if (logType == PERSONAL_LOG) _personLogDataList = logDataList;
    if (logType == SERVER_LOG) _allServiceLogDataList = logDataList;
    // Fires for other log types too, though their entries are not stored.
    fireGlobalEvent(Event::UpdateBeautyLotteryLog{logType, logDataList});
}

void LotteryBoxState::loadShowcase(int showcaseClass) {
    // Cleared first so that loading again does not double the entries. The list points into the
    // config's rows, so it is valid only while they stay in place.
    _petItemDataList.clear();
    for (const BeautyLookingShowCfgRow& row : ConfigManager::getBeautyLotteryConfig())
        if (row.class_ == showcaseClass) _petItemDataList.push_back(&row);
    std::ranges::stable_sort(_petItemDataList, {}, &BeautyLookingShowCfgRow::pet_item_tid);
}

void LotteryBoxState::storePrices(int onceFreeCount, std::int64_t onceGoldCost, std::int64_t tenTimesGoldCost,
                                  int onceConsumeItemTid, int onceConsumeItemCount) {
    // Negative counts and prices become 0.
    _onceFreeCount = std::max(onceFreeCount, 0);
    _onceGoldCost = std::max<std::int64_t>(onceGoldCost, 0);
    _tenTimesGoldCost = std::max<std::int64_t>(tenTimesGoldCost, 0);
    _onceConsumeItemTid = onceConsumeItemTid;
    _onceConsumeItemCount = std::max(onceConsumeItemCount, 0);
}
