/*
 * Fills two windows from a pet's data as they open. The success window looks the pet up by its id,
 * shows the stage before beside the stage reached, and puts the figure with that stage's effect.
 * The tip is handed the pet itself and lists the stage texts in two colours, reached and still
 * ahead. Both take the stage from AwakenRules::stageOf() and their effect texts from
 * pet_awaken_base_cfg.
 */
#include "zelgame/pet/view/awaken/PetAwakenPopups.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/pet_growth.h"
#include "texts/pet_awaken.h"
#include "zelgame/common/Motions.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/AwakenRules.h"
#include "zelgame/pet/view/awaken/AwakenLooks.h"

namespace {

constexpr double LIGHT_TURN_SECONDS = 5;
constexpr float FIGURE_FEET = 60;
constexpr const char* REACHED_COLOUR = "#00de2b";
constexpr const char* AHEAD_COLOUR = "#a8a8bc";

// Keeps a stage within the pictures there are. At stage 1 the success window asks for 0 and 1; at
// stage 0 the picture before would be -1 and becomes 0.
int stagePicture(int stage) {
    return std::clamp(stage, 0, AwakenLooks::LAST_STAGE_PICTURE);
}

}  // namespace

void PetAwakenSuccessView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, [this] { close(); });
}

void PetAwakenSuccessView::active(const std::string& petId) {
    Motions::turnForever(_ui.panel.imgLight, LIGHT_TURN_SECONDS);
    const Pet pet = PetController::getModel().getPetInfo(petId);
    if (!pet) return;
    const auto& panel = _ui.panel;
    showFigure(*pet);
    panel.labFight->setText(pet->getFight());
    PetLooks::showQualityLook(*pet, {.name = panel.labName});
    PetLooks::showQualityLook(*pet, {.name = panel.labName2});
    const int stage = AwakenRules::stageOf(pet->awakenLv);
    panel.imgFrom->setState(stagePicture(stage - 1));
    panel.imgTo->setState(stagePicture(stage));
    const auto reached = conf(table::pet_awaken_base_cfg).find(pet->awakenLv);
    panel.labEffect->setText(reached ? lang(reached->ui) : std::string());
    panel.labAwakenFight->setText(pet->awakenFight);
    panel.imgUp->setVisible(pet->awakenFight > 0);
}

void PetAwakenSuccessView::showFigure(const PetInfoVo& pet) {
    const auto& panel = _ui.panel;
    // _model is a weak handle that is overwritten below, so the former figure has to leave first,
    // while it can still be reached.
    UIModels::removeModelInUI(_model.get());
    AwakenLooks::showPanelEffect(panel.stageEffect, pet.awakenLv);
    _model = PetLooks::showFigure(panel.body, pet, {panel.body->getWidth() / 2, FIGURE_FEET});
}

void PetAwakenSuccessView::deactive() {
    // The light turns without end, so the turning has to be stopped by hand.
    _ui.panel.imgLight->stopAllActions();
    UIModels::removeModelInUI(_model.get());
}

void PetAwakeAttrTipsView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetAwakeAttrTipsView::active(const Pet& pet) {
    if (!pet) return close();
    using namespace AttributeConsts;
    _ui.labAttack->setText(pet->getAwakenAttr(UPDATE_ATTACK));
    _ui.labDefence->setText(pet->getAwakenAttr(UPDATE_DEFENSE));
    _ui.labHp->setText(pet->getAwakenAttr(UPDATE_MAX_HP));
    _ui.labHoly->setText(pet->getAwakenAttr(HOLY_ATTACK));
    _ui.labDes->setText(lang(text::AwakenAttrDescription));
    showStages(*pet);
    _ui.labPower->setText(numberText(AwakenRules::awakenPower(pet->getAwakenAttr())));
}

void PetAwakeAttrTipsView::showStages(const PetInfoVo& pet) {
    const int stages = AwakenRules::stageCount();
    const int reached = AwakenRules::stageOf(pet.awakenLv);
    // A stage above the table's count shows as full, so 6 of 5 reads 5/5, and the bar's maximum
    // stays at 1 when the table has no stages.
    _ui.bar->setValue(std::min(reached, stages), std::max(stages, 1));
    _ui.labBar->setText(fmt::format("{}/{}", std::min(reached, stages), stages));
    const auto& lines = _ui.stages.line;
    if (stages > countOf(lines)) log_warn("the awaken tip shows {} stages; the table has {}", lines.size(), stages);
    for (int stage = 1; stage <= countOf(lines); ++stage) {
        const auto& line = nth(lines, stage);
        // The table goes by level and not by stage: stage 2 reads the row of level 2 *
        // LEVELS_PER_STAGE. A line without a row is hidden and then skipped, as it has no text to
        // take.
        const auto row = conf(table::pet_awaken_base_cfg).find(stage * AwakenRules::LEVELS_PER_STAGE);
        line->setVisible(stage <= stages && row);
        if (!row) continue;
        line->setText(fmt::format("<font color='{}'>{}</font>", stage <= reached ? REACHED_COLOUR : AHEAD_COLOUR,
                                  lang(row->tips)));
    }
}
