#include "zelgame/dup/view/resultView/DupPressureFailView.h"

#include "core/Audio.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/PlayerEvents.h"

namespace {
constexpr std::string_view TOWER_FAIL_SOUND = "ui_fbsb";
constexpr int STRENGTHENING_PAGE = 1;
}  // namespace

void DupPressureFailView::onCreate() {
    _ui.panel.lblTips->setText(lang(text::TowerFailedAdvice));
    _ui.panel.btnMindSkill->setText(lang(text::SoulRefineName));
    _ui.panel.conAdvance->setVisible(false);
}

void DupPressureFailView::bindAllEvents() {
    bindEvent(_ui.panel.exit, &DupPressureFailView::onExit);
    // Owned by the controllers that open the pages, which outlive this window.
    bindEvent(_ui.panel.btnEquip, [this] {
        ForgingController& forging = ForgingController::get();
        adviseAfterLeaving({&forging, [&forging] { forging.openSubView(STRENGTHENING_PAGE); }});
    });
    bindEvent(_ui.panel.btnMindSkill, [this] {
        CharacterController& character = CharacterController::get();
        adviseAfterLeaving(
            {&character, [&character] { character.openSubView(CharacterDefine::ViewIndex::SoulRefine); }});
    });
    bindEvent(_ui.panel.btnSkill, [this] {
        CharacterController& character = CharacterController::get();
        adviseAfterLeaving({&character, [&character] { character.openSubView(CharacterDefine::ViewIndex::Skill); }});
    });
}

void DupPressureFailView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameEnd>([this] { close(); });
}

void DupPressureFailView::active(const DupFailData& /*data*/) {
    _endTime = DupDefine::ResultViewTime;
    showSeconds();
    Audio::get().playEffect(std::string(TOWER_FAIL_SOUND));
}

void DupPressureFailView::onShow() {
    View::onShow();
    if (_timer) killTimer(*_timer);
    _timer = setTimer(1, &DupPressureFailView::onSecond);
}

void DupPressureFailView::onHide() {
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
    View::onHide();
}

void DupPressureFailView::onSecond() {
    --_endTime;
    showSeconds();
    if (_endTime > 0) return;
    killTimer(*std::exchange(_timer, std::nullopt));
    onExit();
}

void DupPressureFailView::showSeconds() {
    _ui.panel.lblTime->setText(lang(text::SecondsLeftHint, _endTime));
}

void DupPressureFailView::onExit() {
    DupMainController::get().requestExitDup();
    close();
}

void DupPressureFailView::adviseAfterLeaving(Callback<> open) {
    DupMainController::get().setDupFailViewCallBack(std::move(open));
    onExit();
}
