/*
 * Sets the advice text and passes each advice button's way to PetAdvice, with onExit() as the step
 * that takes the player out.
 */
#include "zelgame/dup/view/resultView/DupFailView.h"

#include "core/utils/Lang.h"
#include "texts/dupView.h"

void DupFailView::onCreate() {
    _ui.panel.lblTips->setText(lang(text::DungeonFailedAdvice));
    _ui.panel.conAdvance->setVisible(false);
}

void DupFailView::bindAllEvents() {
    // The exit button is bound in the base, so this call must stay.
    DupDefeatBase::bindAllEvents();
    using enum PetAdvice::Way;
    bindEvent(_ui.panel.btnEquip, [this] { advise(EquipmentList); });
    bindEvent(_ui.panel.btnMindSkill, [this] { advise(SkillPage); });
    bindEvent(_ui.panel.btnSkill, [this] { advise(FirstSkillSlot); });
}

void DupFailView::advise(PetAdvice::Way way) {
    PetAdvice::follow(way, PetAdvice::When::AfterLeaving, {this, [this] { onExit(); }});
}
