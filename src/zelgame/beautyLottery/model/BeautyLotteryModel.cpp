/*
 * Passes server data on to the two box records and answers questions that need both of them or
 * other modules. Replies to draws and re-rolls release their latch first and then update the
 * record. The red dot tests compute their answer from current state on each call, so nothing has
 * to be kept in step.
 */
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"

void BeautyLotteryModel::initData() {
    // Replaces the record objects instead of clearing them, so a pointer fetched before a reset
    // does not lead to the new record; fetch it again through the getters.
    _beautyLotteryVo = std::make_shared<BeautyLotteryVo>();
    _superLotteryVo = std::make_shared<SuperLotteryVo>();
}

void BeautyLotteryModel::updateBeautyLotteryViewData(const SC_BEAUTY_BOX_PANEL_RETURN& panel) {
    _beautyLotteryVo->updateViewData(panel);
    // Every panel has its own redraw; none replaces another.
    game().timer().delayCallback(VIEW_REFRESH_DELAY, {this, [] { fireGlobalEvent(Event::UpdateBeautyLotteryView{}); }});
}

void BeautyLotteryModel::updateBeautyLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awards,
                                                 int bestItemTimes) {
    // Released before the record fires its events, so a handler that requests another draw at once
    // is not refused.
    _girlDrawLatch.release();
    _beautyLotteryVo->updateLotteryData(onceFreeCount, awards, bestItemTimes);
}

void BeautyLotteryModel::updateBeautyLotteryLogData(int logType, const std::vector<DrawLogEntry>& logs) {
    _beautyLotteryVo->updateLogData(logType, logs);
}

void BeautyLotteryModel::updateBeautyLotteryCount(int lotteryCount, int needLotteryCount) {
    _beautyLotteryVo->updateLotteryCount(lotteryCount, needLotteryCount);
}

void BeautyLotteryModel::updateSuperLotteryOverTime(std::int64_t overTime) {
    _superLotteryVo->updateOverTime(overTime);
}

void BeautyLotteryModel::updateSuperLotteryViewData(const SC_SUPER_BEAUTY_BOX_PANEL& panel) {
    _superLotteryVo->updateViewData(panel);
}

void BeautyLotteryModel::updateSuperLotteryData(int onceFreeCount, const std::vector<DrawAwardEntry>& awards) {
    _superDrawLatch.release();
    _superLotteryVo->updateLotteryData(onceFreeCount, awards);
}

void BeautyLotteryModel::updateSuperLotteryLogData(int logType, const std::vector<DrawLogEntry>& logs) {
    _superLotteryVo->updateLogData(logType, logs);
}

void BeautyLotteryModel::updateSuperLotteryPetId(const SC_SUPER_BEAUTY_BOX_REFRESH& refresh) {
    _refreshLatch.release();
    _superLotteryVo->updatePetId(refresh);
}

bool BeautyLotteryModel::getIsSuperLotteryCanActivate() const {
    // With 30 draws needed, 29 counted gives false and 30 gives true; once the super box is open
    // it is false whatever the count.
    return !_superLotteryVo->getIsOpen() && _beautyLotteryVo->getIsLotteryCountFull();
}

bool BeautyLotteryModel::getBeautyLotteryRedDotState() const {
    // Part of this state lives in the pet exchange and the talent loft, so the dot can change
    // without any packet for the boxes.
    return _beautyLotteryVo->hasOnceFreeCount() || _beautyLotteryVo->hasEnoughConsumeItemInBag() ||
           PetExchangeController::getModel().getRedPtFlag() || PetTalentLoftController::get().isShowRedDotAll();
}

bool BeautyLotteryModel::getSuperLotteryRedDotState() const {
    return getIsSuperLotteryCanActivate() || _superLotteryVo->hasOnceFreeCount() ||
           _superLotteryVo->hasEnoughConsumeItemInBag();
}
