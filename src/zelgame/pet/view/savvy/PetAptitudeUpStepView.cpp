/*
 * Shows one fit slot's savvy step and lets the player take the next one. Opening the window and
 * each aptitude update go through refresh, which redraws everything from the model, while a bag
 * change redraws just the cost area. The slot number is the one piece of state that the drawing
 * starts from; savvy data, pet and table rows are looked up anew each time. A step-up is only
 * requested here, and the result is drawn when the aptitude event arrives.
 */
#include "zelgame/pet/view/savvy/PetAptitudeUpStepView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "texts/common.h"
#include "texts/pet_savvy.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/savvy/SavvyLooks.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

// States of the bottom area: the cost of the next step, or the notice that the top step is
// reached.
constexpr int BOTTOM_COST = 0;
constexpr int BOTTOM_TOP = 1;
// States of the action inside the cost area: levels still missing, or the step-up button.
constexpr int ACTION_WAIT = 0;
constexpr int ACTION_STEP_UP = 1;
constexpr int STEP_UP_EFFECT = 70028;

PetModel& savvyModel() {
    return PetController::getModel();
}

}  // namespace

PetAptitudeUpStepView::PetAptitudeUpStepView(const ViewContext& context) : View(context) {}

void PetAptitudeUpStepView::bindAllEvents() {
    bindEvent(_ui.btnBack, [this] { close(); });
    bindEvent(_ui.bottom.cost.action.btnStepUp, &PetAptitudeUpStepView::onStepUp);
    bindEvent(_ui.bottom.cost.action.btnWait, &PetAptitudeUpStepView::onWait);
    bindEvent(_ui.constants.btnHelpConstant, [this] {
        TipController::get().showHelp(lang(text::SavvyStepConstantHelp),
                                      _ui.constants.btnHelpConstant->getDerivedPosition());
    });
    bindEvent(_ui.multis.btnHelpMulti, [this] {
        TipController::get().showHelp(lang(text::SavvyStepMultiHelp), _ui.multis.btnHelpMulti->getDerivedPosition());
    });
    bindEvent(_ui.multis.btnPreview, &PetAptitudeUpStepView::onPreview);
    // A tap on any multiplier row opens the same preview as the button.
    for (const auto& row : _ui.multis.multi) bindEvent(row, &PetAptitudeUpStepView::onPreview);
}

void PetAptitudeUpStepView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetAptitudeUpStepView::onAptitudeInfo);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
}

void PetAptitudeUpStepView::active(int pos) {
    _pos = pos;
    refresh();
}

// Without savvy data the window is left as it was. Multipliers depend on the slot's step alone and
// are drawn even with no pet fitted; the quality rows, header and bottom need a pet.
void PetAptitudeUpStepView::refresh() {
    const auto savvy = savvyModel().getPetAptitudeVo(_pos);
    if (!savvy) return;
    const Pet pet = SavvyLooks::fittedPet(_pos);
    // The reminder is held against the message that fits the slot now, which is empty when no pet
    // is fitted or no levels are missing.
    _toldMissing.keepOnlyIf(pet ? levelsMissingMessage(*savvy) : std::string());
    showMultipliers(*savvy);
    // Hidden up front because showQualities turns on just the rows it fills, and is not reached
    // for an empty slot.
    for (const auto& row : _ui.constants.quality) row->setVisible(false);
    // Has to come before showHeader: it turns all parts of the header back on, and showHeader then
    // hides the rises that do not apply.
    showEmptySlot(!pet);
    if (!pet) return;
    showQualities(*pet, *savvy);
    showHeader(*pet, *savvy);
    showBottom(*savvy);
}

void PetAptitudeUpStepView::showEmptySlot(bool isEmpty) {
    // Left as they were, they would show the last slot's pet and step it up for this one.
    const auto& header = _ui.header;
    header.labPos->setText(fmt::format("{}号贴身位", _pos));
    // The slot's number stays visible in an empty slot; the other parts are hidden.
    for (const auto& part : header->getChildren()) part->setVisible(!isEmpty || part.get() == header.labPos.get());
    _ui.bottom->setVisible(!isEmpty);
}

void PetAptitudeUpStepView::showQualities(const PetInfoVo& pet, const PetAptitudeVo& savvy) {
    const int rows = PetSavvy::getQualityRowCount();
    const auto& qualities = _ui.constants.quality;
    for (int i = 0; i < rows && i < static_cast<int>(qualities.size()); ++i) {
        const auto& row = qualities.at(i);
        // The highest quality comes first: with 5 rows, row 0 is quality 5 and row 4 is quality 1.
        const int quality = rows - i;
        const bool isPets = quality == pet.getQuality();
        row->setVisible(true);
        row.imgColor->setState(PetConst::GOD_QUALITY - quality);
        row.imgChoice->setVisible(isPets);
        row.imgChosen->setState(isPets ? 1 : 0);
        // Past the last step the table has no value, and the next constant shows as 0.
        const std::int64_t next = PetSavvy::getPetSavvyStepConstantValue(savvy.step + 1, quality).value_or(0);
        row.labNow->setText(PetSavvy::getPetSavvyStepConstantValue(savvy.step, quality).value_or(0));
        row.labNext->setText(next);
        row.labGain->setText(fmt::format("{}%美人战力", SavvyLooks::hundredths(next)));
        // Only the row of the pet's own quality keeps its colour.
        for (const auto& label : {row.labNow, row.labNext, row.labGain}) label->setGrayEnabled(!isPets);
    }
}

void PetAptitudeUpStepView::showMultipliers(const PetAptitudeVo& savvy) {
    const auto shown = PetSavvy::getShownMultipliers(savvy.step);
    const auto& rows = _ui.multis.multi;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows.at(i);
        row->setVisible(i < shown.size());
        // Each multiplier is compared with the slot's present step; rows without one are hidden.
        if (i < shown.size()) SavvyLooks::showMultiplierLine(row, PetSavvy::compareWithStep(savvy.step, shown.at(i)));
    }
    _ui.multis.labNone->setVisible(shown.empty());
}

void PetAptitudeUpStepView::showHeader(const PetInfoVo& pet, const PetAptitudeVo& savvy) {
    const auto& header = _ui.header;
    SavvyLooks::showSlot({header.labName, header.barStar, header.head, header.imgSlot, header.labGrade}, pet,
                         savvy.step);
    header.labLevel->setText(lang(text::LevelN, savvy.lv));
    // The top step has no next one to name, so the title is that step alone, centred.
    header.labStepTitle->setText(savvy.step >= PetSavvy::MAX_SAVVY_STEP
                                     ? fmt::format("<font align=center>{}</font>", lang(text::StepN, savvy.step))
                                     : lang(text::SavvyStepTitle, savvy.step, savvy.step + 1));
    header.labIntimacy->setText(savvy.intimacy);
    // A stepped-up value of 0 means there is none to show. The text set below would then be a
    // fall, such as 0 - 500, but it stays hidden.
    header.labIntimacyAdd->setVisible(savvy.stepup_intimacy != 0);
    header.labIntimacyAdd->setText(SavvyLooks::riseText(savvy.stepup_intimacy - savvy.intimacy));
    header.labFight->setText("+" + UIUtil::getFightText(savvy.fight));
    header.labFightAdd->setVisible(savvy.stepup_fight != 0);
    header.labFightAdd->setText(SavvyLooks::riseText(savvy.stepup_fight - savvy.fight));
}

void PetAptitudeUpStepView::showBottom(const PetAptitudeVo& savvy) {
    const auto& bottom = _ui.bottom;
    // Returns before the table is asked for a step after the last.
    if (savvy.step >= PetSavvy::MAX_SAVVY_STEP) return bottom->setState(BOTTOM_TOP);
    bottom->setState(BOTTOM_COST);
    const auto next = PetSavvy::getPetSavvyStepCfgData(savvy.step + 1);
    if (!next) return;
    const auto& cost = bottom.cost;
    PropItem::createItem(cost.material, PropsController::createPropsVo({.itemTid = next->material_tid}));
    SavvyLooks::showMaterialName(cost.labMaterial, next->material_tid);
    cost.labHave->setText(SavvyLooks::countText(next->material_tid, next->material_num));
    // Levels the slot still lacks: a step needing level 30 at level 27 gives 3 and shows the wait
    // button, while 0 shows the step-up button.
    const int missing = next->need_lv - savvy.lv;
    cost.action->setState(missing == 0 ? ACTION_STEP_UP : ACTION_WAIT);
    if (missing != 0) {
        cost.action.btnWait->setText(lang(text::SavvyLevelsMissing, missing));
        // onWait reads the number back from the button, so its message matches the label.
        cost.action.btnWait->setParam("tempLvl", std::to_string(missing));
        // Greyed, yet it answers a tap with the levels still missing.
        cost.action.btnWait->setGrayEnabled(true);
        return;
    }
    // The red dot and the effect share one condition. The effect is also removed explicitly, since
    // the button is reused when the material runs out or the slot changes.
    const bool canStep = savvyModel().getBagItemIsCanUpStepNeed(_pos);
    UIUtil::setRedDocVisible(cost.action.btnStepUp.redDot, canStep);
    if (canStep) {
        UIUtil::addEffectRo(cost.action.btnStepUp, STEP_UP_EFFECT);
    } else {
        UIUtil::removeEffect(cost.action.btnStepUp, STEP_UP_EFFECT);
    }
}

// An empty result means there is nothing to remind of: the top step, no row for the next step, or
// no level missing.
std::string PetAptitudeUpStepView::levelsMissingMessage(const PetAptitudeVo& savvy) {
    if (savvy.step >= PetSavvy::MAX_SAVVY_STEP) return {};
    const auto next = PetSavvy::getPetSavvyStepCfgData(savvy.step + 1);
    const int missing = next ? next->need_lv - savvy.lv : 0;
    return missing != 0 ? lang(text::SavvyLevelsMissing, missing) : std::string();
}

void PetAptitudeUpStepView::onStepUp() {
    const auto savvy = savvyModel().getPetAptitudeVo(_pos);
    // Data is looked up again at the tap, so the check uses the step and bag as they are now, not
    // as last drawn.
    const auto next = savvy ? PetSavvy::getPetSavvyStepCfgData(savvy->step + 1) : nullptr;
    if (!next) return;
    if (BagModel::get().getCntByItemTId(next->material_tid) >= next->material_num) {
        // Nothing is changed locally; the window is redrawn by onAptitudeInfo.
        return PetController::get().reqPetSavvyStepup(_pos);
    }
    TipController::get().showMsgOnNode(lang(text::SavvyStepMaterialShort));
    // Besides the message, opens the tips of the material that is short.
    TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = next->material_tid}));
}

void PetAptitudeUpStepView::onWait() {
    const auto& button = _ui.bottom.cost.action.btnWait;
    _toldMissing.tell(lang(text::SavvyLevelsMissing, button->getParam("tempLvl")));
}

void PetAptitudeUpStepView::onPreview() {
    PetController::get().openPetAptitudeStepPreView(_pos);
}

void PetAptitudeUpStepView::onAptitudeInfo(const Event::UpdatePetAptitudeInfo& event) {
    // The window moves to the slot that the event names, so later taps and redraws refer to that
    // one.
    _pos = event.pos;
    refresh();
}

void PetAptitudeUpStepView::onBagRefresh(const BagRefreshInfo& change) {
    const auto savvy = savvyModel().getPetAptitudeVo(_pos);
    const auto next = savvy ? PetSavvy::getPetSavvyStepCfgData(savvy->step + 1) : nullptr;
    // Bag changes that do not touch the next step's material are ignored, and so are all of them
    // when there is no next step.
    if (!next || !SavvyLooks::touches(change, next->material_tid)) return;
    // Sets states and texts inside the bottom area but not its visibility, so it stays hidden for
    // an empty slot.
    showBottom(*savvy);
}
