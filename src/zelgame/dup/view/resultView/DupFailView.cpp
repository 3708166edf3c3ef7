#include "zelgame/dup/view/resultView/DupFailView.h"

#include "core/Audio.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/dup/DupMainController.h"

namespace {
constexpr std::string_view FAIL_SOUND = "ui_fbsb";
}

void DupFailView::onCreate() {
    _ui.panel.lblTips->setText(lang(text::DungeonFailedAdvice));
    _ui.panel.conAdvance->setVisible(false);
}

void DupFailView::bindAllEvents() {
    using enum PetAdvice::Way;
    bindEvent(_ui.panel.exit, &DupFailView::onExit);
    bindEvent(_ui.panel.btnEquip, [this] { advise(EquipmentList); });
    bindEvent(_ui.panel.btnMindSkill, [this] { advise(SkillPage); });
    bindEvent(_ui.panel.btnSkill, [this] { advise(FirstSkillSlot); });
}

void DupFailView::active(const DupFailData& data) {
    _data = data;
    _secondsLeft = DupDefine::ResultViewTime;
    showSeconds();
    Audio::get().playEffect(std::string(FAIL_SOUND));
}

void DupFailView::onShow() {
    View::onShow();
    if (_timer) killTimer(*_timer);
    _timer = setTimer(1, &DupFailView::onSecond);
}

void DupFailView::onHide() {
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
    View::onHide();
}

void DupFailView::onSecond() {
    --_secondsLeft;
    showSeconds();
    if (_secondsLeft > 0) return;
    killTimer(*std::exchange(_timer, std::nullopt));
    onExit();
}

void DupFailView::showSeconds() {
    _ui.panel.lblTime->setText(lang(text::SecondsLeftHint, _secondsLeft));
}

void DupFailView::onExit() {
    DupMainController::get().requestExitDup();
    close();
}

void DupFailView::advise(PetAdvice::Way way) {
    PetAdvice::follow(way, PetAdvice::When::AfterLeaving, {this, [this] { onExit(); }});
}
