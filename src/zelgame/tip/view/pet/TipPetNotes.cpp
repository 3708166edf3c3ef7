/*
 * One tip sets the player's fight skill count and level beside the configured conditions for a fit
 * slot and offers ways to meet them; the other holds a text and an effect until it closes, then
 * tells the rest of the game by an event.
 */
#include "zelgame/tip/view/pet/TipPetNotes.h"

#include "core/managers/SystemParam.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/pettips.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace {

constexpr int CRIT_EFFECT = 70140;

}  // namespace

void TipOpenFitSoltView::bindAllEvents() {
    bindEvent(_ui.wt1.btn_SkillGain, [] {
        // Runs before the manual opens, so that the manual is not among the windows it closes.
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        PetController::get().openManualView();
    });
    bindEvent(_ui.wt1.btn_VipUP, [this] {
        ChargeController::get().openEnter();
        close();
    });
    bindEvent(_ui.wt1.btnClose, &TipOpenFitSoltView::close);
}

void TipOpenFitSoltView::active() {
    const auto& panel = _ui.wt1;
    // A parameter that is not configured counts as 0 and is shown as such.
    const int skillsNeeded = ConfigManager::getSystemParam<int>(PetConst::SixSlotOpenSkillNumKey).value_or(0);
    const int levelNeeded =
        ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + PetConst::FitSlotNum).value_or(0);
    panel.labSkillNeed->setText(lang(text::FitSlotNeedsSkills, skillsNeeded));
    panel.labLevelNeed->setText(lang(text::FitSlotNeedsLevel, levelNeeded));
    panel.labSkillCount->setText("(" + lang(text::FitSlotSkillCount, PetController::get().getFightAndFitSkillCount()) +
                                 ")");
    panel.labLevel->setText("(" + lang(text::FitSlotPlayerLevel, MainPlayData::get().level) + ")");
}

void TipSkillExpCritView::active(const std::string& text) {
    UIUtil::addEffect(_ui.effectArea, CRIT_EFFECT, {.offset = engine::Vec2{0, 0}});
    _ui.effectArea.labText->setText(text);
}

void TipSkillExpCritView::deactive() {
    // Takes off the effect that active added, matched by the same id.
    UIUtil::removeEffect(_ui.effectArea, CRIT_EFFECT);
    fireGlobalEvent(Event::ShowExpCrit{});
}
