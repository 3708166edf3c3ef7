/*
 * Draws the table of savvy steps and the popup of a step just taken, each a single time on
 * opening, from the slot's savvy data and the step table. Neither window sends a request or
 * listens for changes, so both show the data as it was when they opened. The popup also runs an
 * endless light, which is stopped on closing.
 */
#include "zelgame/pet/view/savvy/PetAptitudeStepViews.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "texts/common.h"
#include "zelgame/common/Motions.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/PetSavvy.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/savvy/SavvyLooks.h"

namespace {

constexpr int STATE_REACHED = 0;
constexpr int STATE_AHEAD = 1;
// Six steps leave five stretches between them, and 5 times 20 fills the bar of 100.
constexpr double BAR_PER_STEP = 20;
constexpr double LIGHT_TURN_SECONDS = 3;

}  // namespace

void PetAptitudeStepPreView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetAptitudeStepPreView::active(int pos) {
    const auto savvy = PetController::getModel().getPetAptitudeVo(pos);
    // A slot without savvy data counts as step 0, so each step is shown as still ahead.
    const int reached = savvy ? savvy->step : 0;
    const auto& groups = _ui.wt;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int step = static_cast<int>(i) + 1;
        const auto& group = groups.at(i);
        const auto row = PetSavvy::getPetSavvyStepCfgData(step);
        // A step that the table lacks hides its group.
        group->setVisible(static_cast<bool>(row));
        if (!row) continue;
        group.labStep->setText(lang(text::StepN, step));
        group.labFirst->setText(SavvyLooks::multiplierText(SavvyMultiplier::Intimacy, row->intimacy_multi));
        // Asked for the step before, since the call tells what the following step adds: the group
        // of step 3 passes 2.
        const SavvyMultiplier added = PetSavvy::getNextStepMulti(step - 1);
        group.labSecond->setText(
            added.type == SavvyMultiplier::None ? "" : SavvyLooks::multiplierText(added.type, added.value));
        group.scState->setState(step <= reached ? STATE_REACHED : STATE_AHEAD);
    }
    // Steps beyond the layout's groups cannot be shown; the log is the one sign of them.
    if (PetSavvy::getPetSavvyStepCfgData(static_cast<int>(groups.size()) + 1))
        log_warn("the savvy preview holds {} steps; the table has more", groups.size());
    constexpr double FULL = 100;
    // The bar starts at step 1: step 1 gives 0, step 4 gives 60, step 6 gives 100. Step 0 would
    // give -20 and is clamped to 0.
    _ui.bar->setValue(std::clamp((reached - 1) * BAR_PER_STEP, 0.0, FULL), FULL);
}

void PetAptitudeUpStepSuccessView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, [this] { close(); });
}

void PetAptitudeUpStepSuccessView::active(int pos) {
    Motions::turnForever(_ui.panel.imgLight, LIGHT_TURN_SECONDS);
    const auto savvy = PetController::getModel().getPetAptitudeVo(pos);
    const Pet pet = SavvyLooks::fittedPet(pos);
    // Without savvy data or a fitted pet just the light turns.
    if (!savvy || !pet) return;
    const auto& panel = _ui.panel;
    SavvyLooks::showSlot({panel.labName, panel.barStar, panel.head, panel.imgSlot, panel.labGrade}, *pet, savvy->step);
    panel.labStep->setText(savvy->step);
    panel.labIntimacy->setText("+" + std::to_string(savvy->intimacy));
    // value_1 is subtracted from the intimacy and value_2 below from the fight power to get the
    // gains shown.
    panel.labIntimacyGain->setText(SavvyLooks::riseText(savvy->intimacy - savvy->value_1));
    panel.labFight->setText("+" + std::to_string(savvy->fight));
    panel.labFightGain->setText(SavvyLooks::riseText(savvy->fight - savvy->value_2));
    const auto raised = PetSavvy::getRaisedMultipliers(savvy->step);
    for (std::size_t i = 0; i < panel.multi.size(); ++i) {
        panel.multi.at(i)->setVisible(i < raised.size());
        // Rows past the raised multipliers are hidden, and the check keeps raised.at(i) in range.
        if (i < raised.size()) SavvyLooks::showMultiplierLine(panel.multi.at(i), raised.at(i));
    }
}

void PetAptitudeUpStepSuccessView::deactive() {
    _ui.panel.imgLight->stopAllActions();
}
