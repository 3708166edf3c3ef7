/*
 * Shows the outcome of an awakening stage: one view for a win, with rewards and perhaps a way to
 * continue, and one for a defeat, with its reason and shortcuts to strengthening the pets. Both
 * take the stage from their caller and look up its config row, and the win view also reads the
 * stored fight from the model. Leaving either one closes the fight view too.
 */
#include "zelgame/petAwakenDup/view/PetAwakenDupResultViews.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petAwakenDup.h"
#include "texts/petDungeon.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupConst.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petFight/PetFightController.h"

namespace {

using namespace PetAwakenDupConst;

/// The defeat reasons by the stage's clear condition; the last counts hundredths.
constexpr int HEALTH_SHARE = 100;

PetAwakenDupModel& resultModel() {
    return PetAwakenDupController::getModel();
}

// An unknown condition gives an empty text, which the defeat view takes as a sign to hide the
// label. For condition 3 a pass number of 4500 is shown as 45.
std::string defeatReason(int condition, int passNumber) {
    switch (condition) {
        case 1: return lang(text::DefeatSurvivorsFew, passNumber);
        case 2: return lang(text::DefeatTooManyRounds, passNumber);
        case 3: return lang(text::DefeatLostPets, passNumber / HEALTH_SHARE);
        default: return {};
    }
}

}  // namespace

void PetAwakenDupSuccessView::bindAllEvents() {
    bindEvent(_ui.btnReceive, [this] { leave(); });
    bindEvent(_ui.btnExit, [this] { leave(); });
    bindEvent(_ui.btnContinue, &PetAwakenDupSuccessView::onContinue);
}

void PetAwakenDupSuccessView::active(int stageId) {
    _stageId = stageId;
    _ui.labTime->setVisible(false);
    _ui.labAuto->setVisible(false);
    const auto row = conf(table::pet_awake_normal_config).find(stageId);
    const bool elite = row && row->type == StageType::Elite;
    // The name goes into marked-up text, so it is escaped to keep its characters from being read
    // as tags.
    const std::string name = row ? zel::escapeMarkup(row->name) : std::string();
    _ui.rlabTips->setText("<text align='center'>" +
                          lang(elite ? text::EliteStagePassed : text::AwakenStagePassed, name) + "</text>");
    AwardCells::showNamedRow(_ui.awardStrip, resultModel().getFight().reward_list);
    if (row) showButtons(*row);
}

// Either the pair of continue and exit shows, or the receive button alone. Elite stages always get
// the latter, as does a normal stage when no further challenge can be made.
void PetAwakenDupSuccessView::showButtons(const PetAwakeNormalRow& row) {
    bool goesOn = false;
    if (row.type == StageType::Normal && PetAwakenDupController::get().isCanChanllenge()) {
        const auto times = resultModel().getLvTimes(_stageId);
        const bool swept = resultModel().getFight().pass_type == PassType::Sweep;
        // The daily limit matters only after a sweep, since continuing would repeat that stage.
        // With a limit of 3, a third pass by sweep ends the run and a second doesn't; after a
        // fight the next stage is meant, so this one's count is ignored.
        const bool sweptOut = swept && times.passedToday >= times.dailyLimit;
        goesOn = !sweptOut && conf(table::pet_awake_normal_config).find(_stageId + 1);
    }
    _ui.btnContinue->setVisible(goesOn);
    _ui.btnExit->setVisible(goesOn);
    _ui.btnReceive->setVisible(!goesOn);
}

void PetAwakenDupSuccessView::onContinue() {
    const bool swept = resultModel().getFight().pass_type == PassType::Sweep;
    // A sweep repeats its stage and a fight moves on: from stage 5 the request is for 5 or for 6.
    const int stage = swept ? _stageId : _stageId + 1;
    // The fight view and this one are closed before the request goes out, so the new result
    // doesn't meet the old views.
    leave();
    PetAwakenDupController::get().csChallenge(stage);
}

void PetAwakenDupSuccessView::leave() {
    PetFightController::get().closeFightView();
    close();
}

void PetAwakenDupFailedView::bindAllEvents() {
    bindEvent(_ui.btnExit, [this] { leave(); });
    bindEvent(_ui.btnEquip, [this] {
        // Each shortcut leaves first, so the fight view is gone before the pet window opens.
        leave();
        PetController::get().openPetEquipView();
    });
    bindEvent(_ui.btnSkill, [this] {
        leave();
        PetController::get().openPetGrowUpView({}, {}, {}, 1);
    });
    bindEvent(_ui.btnMindSkill, [this] {
        leave();
        PetController::get().openPetSkillView();
    });
}

void PetAwakenDupFailedView::active(int stageId, int passNumber) {
    const auto row = conf(table::pet_awake_normal_config).find(stageId);
    const bool elite = row && row->type == StageType::Elite;
    _ui.labHint->setText(lang(text::GrowStrongerTip));
    // The clear condition is shown for normal stages only, and needs a config row.
    _ui.labCondition->setVisible(!elite && row);
    if (row) _ui.labCondition->setText(row->clearance_describe);
    // Elite defeats get the general advice instead of a reason. Without a row the condition is 0,
    // which gives no reason at all.
    const std::string reason =
        elite ? lang(text::GrowStrongerTip) : defeatReason(row ? row->clearance_condition : 0, passNumber);
    _ui.labReason->setVisible(!reason.empty());
    _ui.labReason->setText(reason);
    // The end is set in server time; each tick rewrites the seconds left, and running out leaves
    // the view as the exit button does.
    _closing.start(
        GameData::get().getServerTime() + CloseSeconds,
        [this](std::int64_t secondsLeft) { _ui.labClose->setText(lang(text::ClosesInSeconds, secondsLeft)); },
        [this] { leave(); });
}

void PetAwakenDupFailedView::deactive() {
    // The countdown's callbacks use this view, so it must not go on after the view has closed, for
    // instance through a button.
    _closing.stop();
}

void PetAwakenDupFailedView::leave() {
    PetFightController::get().closeFightView();
    close();
}
