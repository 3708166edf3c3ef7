/*
 * Gives the shared failure window its tower texts and three pages of advice. Each button passes an
 * opener to adviseAfterLeaving(), which stores it and takes the player out, so the page opens
 * later and without this window. Showing the window also moves a running tower guide to its end.
 */
#include "zelgame/dup/view/resultView/DupPressureFailView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {
constexpr int STRENGTHENING_PAGE = 1;
// The tower guide's fight and result steps, and its last, which a failed floor runs at once.
constexpr int TOWER_GUIDE_FIGHT = 2;
constexpr int TOWER_GUIDE_RESULT = 3;
constexpr int TOWER_GUIDE_END = 4;
}  // namespace

void DupPressureFailView::onCreate() {
    _ui.panel.lblTips->setText(lang(text::TowerFailedAdvice));
    // The shared layout's button is relabelled here because it leads to soul refining in this
    // window.
    _ui.panel.btnMindSkill->setText(lang(text::SoulRefineName));
    _ui.panel.conAdvance->setVisible(false);
}

void DupPressureFailView::bindAllEvents() {
    DupDefeatBase::bindAllEvents();
    // Owned by the controllers that open the pages, which outlive this window.
    bindEvent(_ui.panel.btnEquip, [this] {
        ForgingController& forging = ForgingController::get();
        // The callback holds the controller and not this window, which is already closed by the
        // time the page opens.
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
    // Closes without onExit(), so no exit request is sent.
    addGlobalEventHandler<Event::EnterGameEnd>([this] { close(); });
}

void DupPressureFailView::onShow() {
    DupDefeatBase::onShow();
    using GuideDefine::GUIDE_ID::DUP_PRESSURE;
    GuideController& guide = GuideController::get();
    // Only a guide at step 2 or 3 is moved to step 4; at other steps the guide is left alone.
    if (guide.checkGuideById(DUP_PRESSURE, TOWER_GUIDE_FIGHT) || guide.checkGuideById(DUP_PRESSURE, TOWER_GUIDE_RESULT))
        guide.doGuide({}, DUP_PRESSURE, TOWER_GUIDE_END);
}
