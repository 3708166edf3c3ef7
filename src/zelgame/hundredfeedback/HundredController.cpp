/*
 * Decides when the gift's advert board opens and carries the purchase to the server. Server
 * reports go into the model, whose event comes back here and leads through isOpen to openAdboard,
 * where the conditions for showing are tested. The board itself stores the time it was shown, and
 * openAdboard reads that to keep to one showing a day.
 */
#include "zelgame/hundredfeedback/HundredController.h"

#include <string>

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "protocol/HundredProtocol.h"
#include "texts/common.h"
#include "texts/hundredfeedback.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hundredfeedback/HundredEvents.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/hundredfeedback/view/HundredAdboardView.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

namespace {

/// With more time left the board shows at the first chance of a day; in the last days only after a daily task.
constexpr std::int64_t EARLY_SECONDS = 6 * Time::DAY;
/// The daily reset still offers a gift that ended this recently.
constexpr std::int64_t RESET_GRACE_SECONDS = 100;

std::int64_t serverTime() {
    return GameData::get().getServerTime();
}

}  // namespace

void HundredController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&HundredController::onTaskSubmit);
    addGlobalEventHandler<Event::TaskInfoUpdate>([this] { _finishOneDailyTask = false; });
    // Called for its side effect, the opening of the board; the answer is not used.
    addGlobalEventHandler<Event::HundredFeedBack>([this] { isOpen(); });
}

void HundredController::onTaskSubmit(const Event::TaskSubmit& event) {
    // Set before openAdboard, which reads it. Handing in a task of another type clears it.
    _finishOneDailyTask = event.type == TaskDefine::TYPE::Daily;
    if (_finishOneDailyTask) openAdboard();
}

void HundredController::backLogin() {
    // The gift and the task flag belong to the player who leaves, and must not carry over to the
    // next login.
    getModel().clearData();
    _finishOneDailyTask = false;
}

void HundredController::onSysytemReset() {
    const auto& gift = getModel();
    if (!gift.isGotAward() && gift.getEndTime() - serverTime() > -RESET_GRACE_SECONDS) {
        fireGlobalEvent(Event::HundredFeedBack{});
    }
}

void HundredController::openEnter() {
    // Tested before isOpen, which is false for a bought gift too and would lead to the message
    // about the level.
    if (getModel().isGotAward()) return TipController::get().showMsgOnNode(lang(text::HundredBought));
    if (!isOpen()) {
        const int level = FuncOpenController::getModel().getFuncOpenLevel(FuncId::Hundred);
        return TipController::get().showMsgOnNode(lang(text::FunctionOpensAtLevel, level));
    }
    // The isOpen call above may just have opened the board, so it is closed before the welfare
    // window opens.
    game().ui().close<HundredAdboardView>();
    WelfareController::get().openEnter(WelfareDefine::Hundred);
}

bool HundredController::isOpen() {
    if (!getModel().isOnSale()) return false;
    // Asking may open the board, so this is no plain query; callers must expect a window to
    // appear.
    openAdboard();
    return true;
}

void HundredController::openAdboard() {
    if (GameData::get().isExamineCreateView()) return;
    const auto& gift = getModel();
    const std::int64_t left = gift.getEndTime() - serverTime();
    if (left <= 0 || gift.isGotAward()) return;
    // A missing or unreadable entry counts as 0, a time far in the past, so the board may show.
    const auto shown = parseInteger(game().preferences().getString(HundredModel::adboardKey(), "0")).value_or(0);
    if (Time::IsSameDate(shown, serverTime())) return;
    // With six and a half days left any chance will do. With six days or less, the player must
    // just have handed in a daily task.
    if (left > EARLY_SECONDS || _finishOneDailyTask) game().ui().open<HundredAdboardView>();
}

void HundredController::refreshHundredAdboardPos() {
    if (const auto board = game().ui().findView<HundredAdboardView>()) board->placeByWelfareButton();
}

// A refusal frees the purchase, as a resume and a return to login do.
HundredController::HundredController() {
    guardRequests(_buying, {CS_HUNDRED_AWARD::ID});
}

void HundredController::csHundredAward() {
    // Refuses a second request while one is under way, so that a double tap buys once.
    if (!_buying.take(0)) return;
    sendNetMsg(CS_HUNDRED_AWARD{});
}

void HundredController::onSCHundredAward(const SC_HUNDRED_AWARD& packet) {
    // Each report of the gift frees the purchase, whatever state it brings. This comes before the
    // model is filled, as that fires events.
    _buying.releaseAll();
    getModel().initAwardData(packet.award_state, packet.award_time, packet.end_time);
}
