/*
 * Takes the safety password through the number pad and sends it with csUnlock(), leaving the
 * window open afterwards; both cancel and the close button just close it.
 */
#include "zelgame/setting/view/SafetyLockView.h"

#include "core/utils/Lang.h"
#include "texts/setting.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/setting/view/SafetyPassword.h"
#include "zelgame/tip/TipController.h"

void SafetyLockView::bindAllEvents() {
    bindEvent(_ui.ebLockPwd, [this] { SafetyPassword::openPad(_ui.ebLockPwd); });
    bindEvent(_ui.btnSure, &SafetyLockView::onSure);
    bindEvent(_ui.btnCancel, &SafetyLockView::close);
    bindEvent(_ui.btn_close, &SafetyLockView::close);
}

void SafetyLockView::onSure() {
    const std::string& password = _ui.ebLockPwd->getText();
    // An empty box gets a message and sends nothing.
    if (password.empty()) return TipController::get().showMsgOnNode(lang(text::LockPasswordMissing));
    BagController::get().csUnlock(password);
}
