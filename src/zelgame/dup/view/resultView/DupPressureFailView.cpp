#include "zelgame/dup/view/resultView/DupPressureFailView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/PlayerEvents.h"

namespace {
constexpr int STRENGTHENING_PAGE = 1;
}

void DupPressureFailView::onCreate() {
    _ui.panel.lblTips->setText(lang(text::TowerFailedAdvice));
    _ui.panel.btnMindSkill->setText(lang(text::SoulRefineName));
    _ui.panel.conAdvance->setVisible(false);
}

void DupPressureFailView::bindAllEvents() {
    DupDefeatBase::bindAllEvents();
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
