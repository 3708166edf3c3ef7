/*
 * Keeps the last server state of two ring draws and answers the questions that windows and red
 * dots ask of it. A panel reply replaces a whole board, while a draw reply frees the lock or
 * latch, replaces the prize list and updates one price on the board. The exchange red dots also
 * depend on the compose recipes and the player's copper, so they are worked out at each call and
 * not stored.
 */
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"

#include "core/mvc/BaseController.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/global/MainPlayData.h"

using namespace DestinyGiftBoxDefine;

void DestinyBoxState::storePanel(const SC_DESTINY_BOX_PANEL& panel) {
    _board.store(panel.entries, panel.one_price, panel.ten_price, panel.end_time);
    // Negative figures become 0, and with a total of 0 isProgressFull stays false whatever the
    // progress.
    _curProgress = std::max(panel.progress, 0);
    _totalProgress = std::max(panel.total_progress, 0);
}

bool DestinyBoxState::storeDraw(const SC_DESTINY_BOX_DRAW& draw) {
    // Unlocking comes first, so the button event is fired before the new prizes, progress and
    // price are stored.
    setDrawStateLock(false);
    _rewardList = draw.awards;
    _curProgress = std::max(draw.progress, 0);
    return _board.storePrice(draw.draw_type, draw.price);
}

void DestinyBoxState::storeLog(int logType, const std::vector<DestinyBoxLogEntry>& logs) {
    if (logType == SELF_LOG_TYPE) _selfRewardLog = logs;
    if (logType == ALL_SERVER_LOG_TYPE) _allServerRewardLog = logs;
}

// The pointer leads into this state, so a later storeLog of the same type changes what it shows;
// an unknown type gives null.
const std::vector<DestinyBoxLogEntry>* DestinyBoxState::getLogInfoByType(int logType) const {
    if (logType == SELF_LOG_TYPE) return &_selfRewardLog;
    if (logType == ALL_SERVER_LOG_TYPE) return &_allServerRewardLog;
    return nullptr;
}

void DestinyBoxState::setDrawStateLock(bool isLocked) {
    if (_drawStateLock == isLocked) return;
    _drawStateLock = isLocked;
    fireGlobalEvent(Event::SetDestinyBoxBtnState{isLocked});
}

void NineDayState::storePanel(const SC_NINE_DAY_TREASURE_PANEL& panel) {
    _board.store(panel.entries, panel.one_price, panel.ten_price, panel.end_time);
}

bool NineDayState::storeDraw(const SC_NINE_DAY_TREASURE& draw) {
    _drawLatch.release();
    _awardList = draw.awards;
    ++_replies;
    return _board.storePrice(draw.draw_type, draw.price);
}

std::vector<std::pair<std::string, int>> DestinyGiftBoxModel::getLogTypeList() {
    return {{"个人记录", SELF_LOG_TYPE}, {"珍宝记录", ALL_SERVER_LOG_TYPE}};
}

std::int64_t DestinyGiftBoxModel::getSuiPianNum() {
    return BagController::getModel().getCntByItemTId(getSuiPianId());
}

namespace {

bool canExchange(int recipe) {
    const ForgingModel& forging = ForgingController::getModel();
    // A cost equal to the player's copper still passes.
    return forging.isCanCompose(recipe) && forging.getComposeCopper(recipe) <= MainPlayData::get().copper;
}

}  // namespace

bool DestinyGiftBoxModel::isRedOnFunc() const {
    return _destiny.board().hasFreeDraw() || isRedOnSuiPian();
}

bool DestinyGiftBoxModel::isRedOnSuiPian() {
    return canExchange(SUIPIAN_EXCHAGE_CONST_ID);
}

bool DestinyGiftBoxModel::isRedNineDayTreasureOnSuiPian() {
    return canExchange(NINE_DAY_SUIPIAN_EXCHANGE_ID);
}

void DestinyGiftBoxModel::reset() {
    // Fresh states drop a held lock without firing the button event.
    _destiny = DestinyBoxState();
    _nineDay = NineDayState();
}
