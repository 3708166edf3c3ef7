/*
 * Sends the safety lock's requests and handles the server's answers. Unlocking, changing the
 * password and clearing it share one latch: such a request goes out only if it can take
 * guessLatch, and its answer gives the latch back whatever the result. Outcomes pass through
 * reportLockResult, whose return value decides whether the lock window closes, the model changes
 * or an event is fired.
 */
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bag/topics/SafetyLockPackets.h"
#include "zelgame/bag/topics/SafetyLockRequests.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/tip/TipController.h"

class SafetyLockView;

namespace {

constexpr int LOCK_SUCCESS = 1;

/// Shows the text of the outcome, if it has one; true on success.
bool reportLockResult(int result, const std::string& success, const std::string& failure) {
    // An empty text keeps that outcome silent, as onSCLock and onSCModifySafeFunc do for success.
    const std::string& message = result == LOCK_SUCCESS ? success : failure;
    if (!message.empty()) TipController::get().showMsgOnNode(message);
    return result == LOCK_SUCCESS;
}

}  // namespace

void SafetyLockRequests::csSafeLockData() {
    sendNetMsg(CS_SAFE_LOCK_DATA{});
}

void SafetyLockRequests::csSetSafePassword(const std::string& password, int questionId, const std::string& answer) {
    sendNetMsg(CS_SET_SAFE_PASSWORD{password, questionId, answer});
}

// The answer comes first here, unlike in csSetSafePassword; both are strings, so a call with the
// two swapped would still compile.
void SafetyLockRequests::csModifySafePassword(const std::string& answer, const std::string& password) {
    if (SafetyLockPackets::get().guessLatch.take()) sendNetMsg(CS_MODIFY_SAFE_PASSWORD{answer, password});
}

void SafetyLockRequests::csClearSafePassword(const std::string& answer) {
    if (SafetyLockPackets::get().guessLatch.take()) sendNetMsg(CS_CLEAR_SAFE_PASSWORD{answer});
}

void SafetyLockRequests::csUnlock(const std::string& password) {
    if (SafetyLockPackets::get().guessLatch.take()) sendNetMsg(CS_UNLOCK{password});
}

void SafetyLockRequests::csLock() {
    sendNetMsg(CS_LOCK{});
}

void SafetyLockRequests::csModifySafeFunc(const SafetyLockFuncEntry& entry) {
    sendNetMsg(CS_MODIFY_SAFE_FUNC{entry});
}

SafetyLockPackets::SafetyLockPackets() {
    // These ids must stay in step with the requests that call guessLatch.take() above.
    guardRequests(guessLatch, {CS_UNLOCK::ID, CS_MODIFY_SAFE_PASSWORD::ID, CS_CLEAR_SAFE_PASSWORD::ID});
}

void SafetyLockPackets::onSCSafeLockData(const SC_SAFE_LOCK_DATA& packet) {
    // The model is updated before the event is fired, so that a listener reads the new state.
    SettingController::getModel().updateLockData(packet.has_password, packet.is_locked, packet.question_id,
                                                 packet.funcs);
    fireGlobalEvent(Event::UpdataLockInfo{});
}

void SafetyLockPackets::onSCSetSafePassword(const SC_SET_SAFE_PASSWORD& packet) {
    reportLockResult(packet.result, lang(text::SafetyPasswordSet), "密码设置失败");
}

void SafetyLockPackets::onSCModifySafePassword(const SC_MODIFY_SAFE_PASSWORD& packet) {
    // Released before the result is looked at, so that a wrong answer leaves the player free to
    // try again.
    guessLatch.release();
    if (reportLockResult(packet.result, lang(text::SafetyPasswordSet), lang(text::SafetyAnswerWrong)))
        fireGlobalEvent(Event::UpdateSafePwd{});
}

void SafetyLockPackets::onSCClearSafePassword(const SC_CLEAR_SAFE_PASSWORD& packet) {
    guessLatch.release();
    if (reportLockResult(packet.result, lang(text::SafetyPasswordCleared), lang(text::SafetyAnswerWrong)))
        fireGlobalEvent(Event::ClearLockPwd{});
}

void SafetyLockPackets::onSCUnlock(const SC_UNLOCK& packet) {
    guessLatch.release();
    if (reportLockResult(packet.result, lang(text::SafetyLockOpened), lang(text::SafetyLockWrongPassword)))
        game().ui().close<SafetyLockView>();
}

void SafetyLockPackets::onSCLock(const SC_LOCK& packet) {
    reportLockResult(packet.result, {}, "上锁失败");
}

void SafetyLockPackets::onSCModifySafeFunc(const SC_MODIFY_SAFE_FUNC& packet) {
    // A refused change ends here: the model keeps its old entry and no list refresh is fired.
    if (!reportLockResult(packet.result, {}, lang(text::SafetyLockChangeFailed))) return;
    SettingController::getModel().updateOneFunc(packet.func);
    fireGlobalEvent(Event::UpdateLockFuncList{});
}

void SafetyLockPackets::onSCNeedUnlock(const SC_NEED_UNLOCK&) {
    SettingController::get().openSafetylockView();
}
