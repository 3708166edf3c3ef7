/*
 * Draws the savvy page from records held in the pet model and sends the player's choices to the
 * pet controller. Opening asks for the records of all slots, draws what is already held and tries
 * to choose a start slot; each record that arrives later comes in as an event and redraws its
 * cell, and the right-hand panel too when that slot is chosen. The chosen slot is the state that
 * ties the handlers together, with 0 for none. The savvy action of its record decides which face
 * the bottom shows and whether rises are displayed.
 */
#include "zelgame/pet/view/savvy/PetAptitudeView.h"

#include <fmt/format.h>

#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/pet_savvy.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/pet/view/savvy/SavvyLooks.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int FIRST_POS = 1;
// Slots count from 1 and the page has six cells, so a larger slot count needs more cells in the
// constructor and in the array.
constexpr int LAST_POS = PetConst::FitSlotNum;
constexpr int PANEL_PET = 0;
constexpr int PANEL_EMPTY = 1;
// These numbers are the states of the cell picture; the first two also serve the slot picture of
// the empty panel.
constexpr int CELL_LOCKED = 0;
constexpr int CELL_OPEN = 1;
constexpr int CELL_PET = 2;
/// The pet's aptitude, which the level rows give but the page does not list.
constexpr int APTITUDE_ATTR = 422;
constexpr int BUTTON_EFFECT = 70084;
constexpr int NEVER_BY_LEVEL = 999;

PetModel& model() {
    return PetController::getModel();
}

using SavvyLooks::fittedPet;

// Each slot has its own parameter, keyed by the shared prefix and the slot number. Without a value
// the slot counts as one that no level opens.
int unlockLevel(int pos) {
    return ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + pos).value_or(NEVER_BY_LEVEL);
}

int cellState(int pos) {
    switch (PetController::get().getFitPosState(pos)) {
        // A slot reported as fitted whose pet cannot be found is drawn as open, so CELL_PET
        // promises that a pet was there to draw.
        case PetConst::FitPosState::Fitted: return fittedPet(pos) ? CELL_PET : CELL_OPEN;
        case PetConst::FitPosState::Open: return CELL_OPEN;
        default: return CELL_LOCKED;
    }
}

// The dot and the button effect switch together, so a redraw with `shown` false also takes away an
// effect left by an earlier one.
void showButtonMark(Ptr<zel::Button> button, Ptr<zel::Widget> dot, bool shown) {
    UIUtil::setRedDocVisible(dot, shown);
    if (shown) {
        UIUtil::addEffectRo(button, BUTTON_EFFECT);
    } else {
        UIUtil::removeEffect(button, BUTTON_EFFECT);
    }
}

}  // namespace

// The cells are listed in slot order because cellUi looks them up by slot number.
PetAptitudeView::PetAptitudeView(const ViewContext& context)
    : View(context), _cells{_ui.left.petCell_1, _ui.left.petCell_2, _ui.left.petCell_3,
                            _ui.left.petCell_4, _ui.left.petCell_5, _ui.left.petCell_6} {
    for (int pos = FIRST_POS; pos <= LAST_POS; ++pos) cellUi(pos)->setParam("index", std::to_string(pos));
}

void PetAptitudeView::bindAllEvents() {
    // `pos` is captured by value: the handler outlives the loop, and each cell must keep its own
    // number.
    for (int pos = FIRST_POS; pos <= LAST_POS; ++pos) bindEvent(cellUi(pos), [this, pos] { selectPos(pos); });
    const auto& pet = _ui.panel.pet;
    bindEvent(pet.bottom.btnLvUp, &PetAptitudeView::onLevelUp);
    bindEvent(pet.bottom.btnStepUp, &PetAptitudeView::onStepView);
    bindEvent(pet.btnStepInfo, &PetAptitudeView::onStepView);
    bindEvent(pet.btnStepDetail, &PetAptitudeView::onStepView);
    bindEvent(pet.btnHelp, &PetAptitudeView::onHelp);
}

void PetAptitudeView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetAptitudeView::onAptitudeInfo);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<Event::UpdatePetAptitudeDoc>(&PetAptitudeView::refreshMarks);
}

void PetAptitudeView::active(int petIndex, const ViewArg& /*extra*/) {
    // The request covers every slot; the cells below are drawn straight away from what the model
    // holds, and the later events bring them up to date.
    PetController::get().reqPetSavvy(PetSavvyControl::ALL_SLOTS);
    refreshAllCells();
    _model = UIUtil::createPlayerFigure(_ui.left.figure);
    _model.updateFigure(MainPlayData::get().dress);
    // The start slot is remembered because selectPos does nothing while the record is not held;
    // onAptitudeInfo then makes the choice when that record comes.
    _startPos = startPos(petIndex);
    selectPos(_startPos);
}

// Setting the choice back to 0 matters for the next opening: selectPos ignores the slot already
// chosen, so a kept number would leave the right-hand panel undrawn. The old frame is hidden
// first, while its slot is still known.
void PetAptitudeView::deactive() {
    _model.removeFigure();
    if (_selectedPos != 0) cellUi(_selectedPos).imgChosen->setVisible(false);
    _selectedPos = 0;
}

int PetAptitudeView::startPos(int petIndex) {
    // The caller counts from 0 and the model's index from 1, so petIndex 0 asks for pet 1. No pet
    // there, an unfitted one or a slot outside 1 to LAST_POS all lead to the first slot.
    const Pet pet = model().getPetInfoByIndex(petIndex + 1);
    if (!pet || !pet->isFitted()) return FIRST_POS;
    const int pos = model().getFitPosById(pet->getId());
    return pos >= FIRST_POS && pos <= LAST_POS ? pos : FIRST_POS;
}

const layout::PetIntimacyCell& PetAptitudeView::cellUi(int pos) const {
    return nth(_cells, pos);
}

void PetAptitudeView::refreshAllCells() {
    for (int pos = FIRST_POS; pos <= LAST_POS; ++pos) refreshCell(pos);
}

// A slot without a record keeps the look it had. A slot with one gets its frame, step and state,
// then either the pet's details or cleared ones, so nothing of a removed pet stays behind.
void PetAptitudeView::refreshCell(int pos) {
    const auto savvy = model().getPetAptitudeVo(pos);
    if (savvy) {
        const auto& cell = cellUi(pos);
        cell.imgChosen->setVisible(pos == _selectedPos);
        // Both the frame and the slot picture follow the step, so they must be set together to
        // match.
        cell.imgChosen->setState(SavvyLooks::stepState(savvy->step));
        cell.imgSlot->setState(SavvyLooks::stepState(savvy->step));
        const int state = cellState(pos);
        cell.imgCell->setState(state);
        if (const Pet pet = state == CELL_PET ? fittedPet(pos) : Pet()) {
            SavvyLooks::showSlot({cell.labName, cell.barStar, cell.head, cell.imgSlot, cell.labGrade}, *pet,
                                 savvy->step);
            cell.labSavvy->setText(fmt::format("悟性提升{}", savvy->intimacy));
        } else {
            PetLooks::hidePetHead(cell.head);
            cell.barStar->setValue(0);
            cell.labName->setText("");
            // The step stands on a plate, which an empty slot does not show.
            cell.labGrade->setVisible(false);
            cell.labSavvy->setText("");
        }
        UIUtil::setRedDocVisible(cell.redDot, model().hasSavvyRedDot(pos));
    }
    // The total belongs to the whole page, so it is renewed even when this slot has no record.
    _ui.left.labTotal->setText(UIUtil::getFightText(model().getCombineFight()));
}

// The old frame is hidden before the choice moves, and the choice moves before refreshCell, which
// compares its slot with `_selectedPos` to show the new frame.
void PetAptitudeView::selectPos(int pos) {
    if (pos == _selectedPos || !model().getPetAptitudeVo(pos)) return;
    if (_selectedPos != 0) cellUi(_selectedPos).imgChosen->setVisible(false);
    _selectedPos = pos;
    refreshCell(pos);
    refreshRight();
}

// Without a record the panel stays as it is. The pet check here is also what lets showSlotPet use
// the fitted pet directly.
void PetAptitudeView::refreshRight() {
    const auto savvy = model().getPetAptitudeVo(_selectedPos);
    if (!savvy) return;
    if (fittedPet(_selectedPos)) return showSlotPet(*savvy);
    showEmptySlot(_selectedPos);
}

void PetAptitudeView::showEmptySlot(int pos) {
    const auto& empty = _ui.panel.empty;
    _ui.panel->setState(PANEL_EMPTY);
    empty.labTitle->setText(lang(text::SavvySlotTitle, pos));
    const bool isOpen = cellState(pos) != CELL_LOCKED;
    empty.imgSlot->setState(isOpen ? CELL_OPEN : CELL_LOCKED);
    if (isOpen) {
        empty.labMain->setText(lang(text::SavvySlotFree));
        empty.labSecond->setText(lang(text::SavvySlotFree));
        return;
    }
    // The last slot has its own text instead of a level; the others name the level from
    // unlockLevel.
    empty.labMain->setText(pos == LAST_POS ? lang(text::SavvySixthSlotLocked)
                                           : lang(text::UnlockedAtLevel, unlockLevel(pos)));
    empty.labSecond->setText(lang(text::SavvySlotClosed));
}

// Call it only for a slot whose pet is held, since the result of fittedPet is dereferenced.
void PetAptitudeView::showSlotPet(const PetAptitudeVo& savvy) {
    const auto& pet = _ui.panel.pet;
    _ui.panel->setState(PANEL_PET);
    pet.labTitle->setText(lang(text::SavvySlotTitle, savvy.pos));
    SavvyLooks::showSlot({pet.labName, pet.barStar, pet.head, pet.imgSlot, pet.labGrade}, *fittedPet(savvy.pos),
                         savvy.step);
    pet.labLevel->setText(lang(text::LevelN, savvy.lv));
    pet.labStep->setText(lang(text::StepN, savvy.step));
    // At the highest step the title gives the current level alone, centred; below it, it gives the
    // current and the next one, such as 12 and 13.
    pet.labFightTitle->setText(savvy.step >= PetSavvy::MAX_SAVVY_STEP
                                   ? fmt::format("<font align='center'>{}</font>", lang(text::LevelN, savvy.lv))
                                   : lang(text::SavvyLevelFightTitle, savvy.lv, savvy.lv + 1));
    // Rises are promised only while a level-up is the next action; when a step-up is due or
    // nothing is left, they are hidden.
    const bool levellingOpen = PetSavvy::getSavvyAction(savvy) == SavvyAction::LevelUp;
    showGains(savvy, levellingOpen);
    showAttrs(savvy, levellingOpen);
    showBottom(savvy);
}

// The lvup fields hold the totals after the next level, not the gain: intimacy 120 with
// lvup_intimacy 135 shows "+15". A 0 there means no next total, and hiding the label keeps the
// negative difference from being seen.
void PetAptitudeView::showGains(const PetAptitudeVo& savvy, bool levellingOpen) {
    const auto& pet = _ui.panel.pet;
    pet.labIntimacy->setText(savvy.intimacy);
    pet.labIntimacyAdd->setVisible(levellingOpen && savvy.lvup_intimacy != 0);
    pet.labIntimacyAdd->setText(SavvyLooks::riseText(savvy.lvup_intimacy - savvy.intimacy));
    pet.labFight->setText("+" + UIUtil::getFightText(savvy.fight));
    pet.labFightAdd->setVisible(levellingOpen && savvy.lvup_fight != 0);
    pet.labFightAdd->setText(SavvyLooks::riseText(savvy.lvup_fight - savvy.fight));
}

// `shown` counts the rows filled, not the attributes read, so the skipped aptitude leaves no gap.
// With no data for the level it stays 0 and the whole list is hidden.
void PetAptitudeView::showAttrs(const PetAptitudeVo& savvy, bool levellingOpen) {
    const auto& rows = _ui.panel.pet.attrs.attr;
    std::size_t shown = 0;
    if (const auto level = PetSavvy::getPetSavvyLvlCfgData(savvy.lv)) {
        for (const auto& attr : level->attrs) {
            if (attr.type == APTITUDE_ATTR) continue;
            // The test comes before the row is taken, so surplus attributes are logged and dropped
            // rather than read past the last row.
            if (shown == rows.size()) {
                log_warn("the savvy page holds {} attributes; level {} gives more", rows.size(), savvy.lv);
                break;
            }
            const auto& row = rows.at(shown++);
            row.labName->setText(AttributeConsts::getAttrDes(attr.type));
            row.labValue->setText(fmt::format("+{}", attr.value));
            // The rise is the next level's value less this one's: 300 now and 320 next show "+300"
            // and "+20". A rise of 0 or less is hidden.
            const std::int64_t rise = PetSavvy::getLvlArrValue(savvy.lv + 1, attr.type) - attr.value;
            row.labAdd->setVisible(levellingOpen && rise > 0);
            row.labAdd->setText(SavvyLooks::riseText(rise));
        }
    }
    // The label's parent is switched, so the name, value and rise of an unused row disappear
    // together.
    for (std::size_t i = 0; i < rows.size(); ++i) rows.at(i).labName->getParent()->setVisible(i < shown);
}

void PetAptitudeView::showBottom(const PetAptitudeVo& savvy) {
    const auto& bottom = _ui.panel.pet.bottom;
    const SavvyAction action = PetSavvy::getSavvyAction(savvy);
    // The action's number is used as the widget state, so the enumerators and the states of the
    // layout must keep the same order; onBagRefresh reads the state back the same way.
    bottom->setState(static_cast<int>(action));
    if (action == SavvyAction::LevelUp) {
        showMaterial(savvy);
        bottom.labNeed->setText(
            lang(text::SavvyStepAt, PetSavvy::getStepNeedLvl(savvy.step + 1).value_or(0), savvy.step + 1));
        showButtonMark(bottom.btnLvUp, bottom.btnLvUp.redDot, model().getBagItemIsCanUpLvlNeed(savvy.pos));
    } else if (action == SavvyAction::StepUp) {
        bottom.labFull->setText(lang(text::SavvyLevelFull));
        bottom.labGoOn->setText(lang(text::SavvyStepToGoOn));
        showButtonMark(bottom.btnStepUp, bottom.btnStepUp.redDot, model().getBagItemIsCanUpStepNeed(savvy.pos));
    }
}

void PetAptitudeView::showMaterial(const PetAptitudeVo& savvy) {
    const auto& bottom = _ui.panel.pet.bottom;
    const auto next = PetSavvy::getPetSavvyLvlCfgData(savvy.lv + 1);
    // With no row for the next level there is nothing to buy, and the material widgets are left
    // untouched.
    if (!next) return;
    const auto item = PropsController::createPropsVo({.itemTid = next->material_tid});
    PropItem::createItem(bottom.material, item);
    SavvyLooks::showMaterialName(bottom.labMaterial, next->material_tid);
    bottom.labHave->setText(SavvyLooks::countText(next->material_tid, next->material_num));
}

// The bag is counted again at the tap, so the choice does not rest on the count last drawn. With
// enough material only the request goes out, and the page changes when the new record arrives;
// otherwise a message and the item's tips appear.
void PetAptitudeView::onLevelUp() {
    const auto savvy = model().getPetAptitudeVo(_selectedPos);
    const auto next = savvy ? PetSavvy::getPetSavvyLvlCfgData(savvy->lv + 1) : nullptr;
    if (!next) return;
    if (BagModel::get().getCntByItemTId(next->material_tid) >= next->material_num) {
        return PetController::get().reqPetSavvyLvup(_selectedPos);
    }
    TipController::get().showMsgOnNode(lang(text::SavvyLevelMaterialShort));
    TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = next->material_tid}));
}

void PetAptitudeView::onStepView() {
    if (_selectedPos != 0) PetController::get().openPetAptitudeUpStepView(_selectedPos);
}

void PetAptitudeView::onHelp() {
    TipController::get().showHelp(lang(text::SavvyHelp), _ui.panel.pet.btnHelp->getDerivedPosition());
}

void PetAptitudeView::onAptitudeInfo(const Event::UpdatePetAptitudeInfo& event) {
    // The range check keeps an event for another position from reaching the cell lookup.
    if (event.pos < FIRST_POS || event.pos > LAST_POS) return;
    // Opened before the records came, the page has chosen nothing yet.
    if (_selectedPos == 0 && event.pos == _startPos) return selectPos(event.pos);
    // The cell is always renewed, but the right-hand panel only when the event concerns the chosen
    // slot.
    refreshCell(event.pos);
    if (event.pos == _selectedPos) refreshRight();
}

void PetAptitudeView::refreshMarks() {
    // The materials came or went: what can be levelled or stepped now.
    for (int pos = FIRST_POS; pos <= LAST_POS; ++pos) {
        if (model().getPetAptitudeVo(pos)) UIUtil::setRedDocVisible(cellUi(pos).redDot, model().hasSavvyRedDot(pos));
    }
    // The bottom belongs to the pet panel, so it is redrawn only when the chosen slot has both a
    // record and a pet.
    const auto savvy = model().getPetAptitudeVo(_selectedPos);
    if (savvy && fittedPet(_selectedPos)) showBottom(*savvy);
}

void PetAptitudeView::onBagRefresh(const BagRefreshInfo& change) {
    const auto& bottom = _ui.panel.pet.bottom;
    // The step-up face shows no level material, so there is no count to renew.
    if (bottom->getState() == static_cast<int>(SavvyAction::StepUp)) return;
    const auto savvy = model().getPetAptitudeVo(_selectedPos);
    const auto next = savvy ? PetSavvy::getPetSavvyLvlCfgData(savvy->lv + 1) : nullptr;
    if (!next || !SavvyLooks::touches(change, next->material_tid)) return;
    // Only the material display changes here; the dots and button marks are renewed by
    // refreshMarks on its own event.
    showMaterial(*savvy);
}
