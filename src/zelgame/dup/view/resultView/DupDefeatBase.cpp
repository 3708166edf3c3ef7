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
    _endTime = DupDefine::ResultViewTime;
    showSeconds();
    Audio::get().playEffect(std::string(FAIL_SOUND));
}

void DupDefeatBase::onShow() {
    View::onShow();
    if (_timer) killTimer(*_timer);
    _timer = setTimer(1, &DupDefeatBase::onSecond);
}

void DupDefeatBase::onHide() {
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
    View::onHide();
}

void DupDefeatBase::onSecond() {
    --_endTime;
    showSeconds();
    if (_endTime > 0) return;
    killTimer(*std::exchange(_timer, std::nullopt));
    onExit();
}

void DupDefeatBase::showSeconds() {
    _ui.panel.lblTime->setText(lang(text::SecondsLeftHint, _endTime));
}

void DupDefeatBase::onExit() {
    DupMainController::get().requestExitDup();
    close();
}

void DupDefeatBase::adviseAfterLeaving(Callback<> open) {
    DupMainController::get().setDupFailViewCallBack(std::move(open));
    onExit();
}
