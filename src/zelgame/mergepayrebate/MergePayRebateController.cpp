/*
 * Links the rebate's two lists, the pay accumulated since the merge and today's pay, to the
 * server, the model and the window. A claim takes the latch of its row before it is sent, and the
 * server's answer releases it and updates the model. For the accumulated list this controller
 * fires the update events itself; for today's list the model does.
 */
#include "zelgame/mergepayrebate/MergePayRebateController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/MergePayRebateProtocol.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/mergepayrebate/MergePayRebateEvents.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"
#include "zelgame/mergepayrebate/view/MergePayRebateView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int GRANTED = 1;

}  // namespace

// A refused claim frees the list's rows again, as a resume and a return to login do.
MergePayRebateController::MergePayRebateController() {
    // Each list has its own latches, so a pending claim on row 3 of one list doesn't block row 3
    // of the other.
    guardRequests(_totalClaims, {mergepayrebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD::ID});
    guardRequests(_todayClaims, {mergepayrebate::CS_MERGE_PAY_FEEDBACK_AWARD::ID});
}

void MergePayRebateController::backLogin() {
    getModel().clearData();
}

bool MergePayRebateController::isOpen() const {
    return MergeActivityController::get().isOpen();
}

bool MergePayRebateController::isRedOnAccRebate() const {
    return getModel().hasClaimable();
}

bool MergePayRebateController::checkHasAwardInOneDay(int day) const {
    return getModel().hasClaimableOn(day);
}

// Rows may still be held after the activities end, so the open check comes first and keeps them
// from lighting the button.
bool MergePayRebateController::isRedOnFunc() const {
    return isOpen() && (isRedOnAccRebate() || getModel().isHaveAwardOnAPRFunc());
}

int MergePayRebateController::getActivityTotalDay() const {
    return MergeActivityDefine::TotalActivityDays;
}

int MergePayRebateController::getCurDay() const {
    return GameData::get().getMergeDays();
}

void MergePayRebateController::openEnter(std::optional<int> tab, const ViewArg& sub) {
    if (!isOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotRunning));
    if (const auto view = game().ui().findView<MergePayRebateView>()) {
        view->clearChoosePage();
        return view->active(tab, sub);
    }
    game().ui().open<MergePayRebateView>(tab, sub);
}

void MergePayRebateController::closeEnter() {
    game().ui().close<MergePayRebateView>();
}

void MergePayRebateController::requsetGetAward(int id) {
    // Fails while a claim for this row awaits its answer, so a second press sends nothing.
    if (!_totalClaims.take(id)) return;
    sendNetMsg(mergepayrebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD{.id = id});
}

void MergePayRebateController::csCyclePayFeedbackAward(int id) {
    if (!_todayClaims.take(id)) return;
    sendNetMsg(mergepayrebate::CS_MERGE_PAY_FEEDBACK_AWARD{.id = id});
}

// Despite DAY in the packet's name, this is the accumulated list; today's list comes in
// SC_CYCLE_PAY_FEEDBACK. The model is filled before the events, because their handlers read it.
void MergePayRebateController::onSCCycleDayPayFeedbackInfo(
    const mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK_INFO& packet) {
    getModel().initList(packet.total, packet.rows);
    fireGlobalEvent(Event::MergeAccRebateUpdate{});
    fireGlobalEvent(Event::MergePayRebateEnterIconRed{});
}

// A granted claim for a row that is not held changes nothing and shows nothing.
void MergePayRebateController::onSCCycleDayPayFeedback(const mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK& packet) {
    // Released before the result is looked at, so that a refused claim can be tried again.
    _totalClaims.release(packet.id);
    if (packet.result != GRANTED) return;
    const auto row = getModel().updateList(packet.id, AwardClaimState::AlreadyGot);
    if (!row) return;
    TipController::get().showGetGiftResult(row->awards);
    fireGlobalEvent(Event::MergeAccRebateUpdate{});
    fireGlobalEvent(Event::MergePayRebateEnterIconRed{});
}

// Fires nothing here, since the model reports today's list after storing it.
void MergePayRebateController::onSCCyclePayFeedback(const mergepayrebate::SC_CYCLE_PAY_FEEDBACK& packet) {
    getModel().initAccPayFeedbackData(packet.today_pay, packet.rows);
}

void MergePayRebateController::onSCCyclePayFeedbackAward(const mergepayrebate::SC_CYCLE_PAY_FEEDBACK_AWARD& packet) {
    // Released whatever the result; the model then ignores an answer that isn't granted.
    _todayClaims.release(packet.id);
    getModel().afterAccPayRebateGetAward(packet.id, packet.result);
}
