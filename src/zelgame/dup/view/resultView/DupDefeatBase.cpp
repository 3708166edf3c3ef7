/*
 * Runs the shared failure window: active() starts a count-down that ends in the same onExit() as
 * the leave button, and hiding the window pauses it until the window shows again.
 */
#include "zelgame/dup/view/resultView/DupDefeatBase.h"

#include "core/Audio.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/dup/DupMainController.h"

namespace {
constexpr std::string_view FAIL_SOUND = "ui_fbsb";
}

void DupDefeatBase::bindAllEvents() {
    bindEvent(_ui.panel.exit, &DupDefeatBase::onExit);
}

void DupDefeatBase::active(const DupFailData& /*data*/) {
    _countdown.start(
        DupDefine::ResultViewTime,
        [this](std::int64_t left) { _ui.panel.lblTime->setText(lang(text::SecondsLeftHint, left)); },
        [this] { onExit(); });
    Audio::get().playEffect(std::string(FAIL_SOUND));
}

void DupDefeatBase::onShow() {
    View::onShow();
    _countdown.resume();
}

void DupDefeatBase::onHide() {
    _countdown.pause();
    View::onHide();
}

void DupDefeatBase::onExit() {
    DupMainController::get().requestExitDup();
    close();
}

void DupDefeatBase::adviseAfterLeaving(Callback<> open) {
    // The page's callback is handed over before the exit is requested, so it is already in place
    // when the player leaves.
    DupMainController::get().setDupFailViewCallBack(std::move(open));
    onExit();
}
