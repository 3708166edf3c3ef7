/*
 * Draws one god template's card and wires its clicks, and can be filled again whenever the data
 * changes. The template's row decides the fixed looks; the god pet held for it, if there is one,
 * decides the progress area and the action button. Without a god pet the card offers to choose
 * one; with one it shows two slots, the pet's present step and the next, plus a level bar during
 * the first step. Since the same widgets serve each state, a fill has to undo what an earlier one
 * hid.
 */
#include "zelgame/godPet/view/GodPetCard.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/bars/StarBar.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/godPet.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetLooks.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/TipController.h"

namespace {

// States of the progress container: no god pet yet, step levels with the bar, and the later steps
// without it.
constexpr int PROGRESS_NONE = 0;
constexpr int PROGRESS_LEVELS = 1;
constexpr int PROGRESS_STATES = 2;
constexpr int BOUND_MARK = 0;
constexpr int CHOSEN_MARK = 1;
constexpr int GOD_SLOT_BACK = 1;
constexpr int BOUND_SLOT_BACK = 0;
constexpr float CARD_FORM_DROP = 80;
constexpr float CARD_FORM_SCALE = 0.75F;

}  // namespace

void GodPetCard::onClick(Ptr<zel::Widget> widget, Callback<> act) {
    // Filling again would otherwise add a second handler, and one click would then run both the
    // old and the new action.
    widget->clearEvent(zel::Clicked);
    widget->subscribeEvent(zel::Clicked, {this, [act = std::move(act)](const zel::TouchEvent&) { act(); }});
}

void GodPetCard::fill(int godTid, const Acts& acts) {
    using namespace PetConst::GOD_PET_STATE;
    const auto row = ConfigManager::getPetCfg(godTid);
    if (!row) {
        // Logged once per fault because cards are refilled often; the card is hidden instead of
        // showing a template without data.
        log_error_once("god template {} has no pet row", godTid);
        return hide();
    }
    // Undoes an earlier hide().
    _ui->setVisible(true);
    const auto god = GodPetController::getModel().getPetInfo(godTid);
    _ui.wtProgress.scProgress.btnAdd->setIntParam("index", godTid);
    _ui.btnAction->setIntParam("index", godTid);
    _ui.imgType->setVisible(row->god_type > 0);
    // The state is set only for a positive type; for other types the picture is hidden and keeps
    // its old state.
    if (row->god_type > 0) _ui.imgType->setState(row->god_type);
    fillModel(godTid);
    UIUtil::setStarImgByStep(_ui.barStars, row->color);
    _ui.imgName->setPictureName(fmt::format("img_godPetName{}.png", godTid));
    _ui.imgName->sizeToPicture();

    // fillProgress() hides both of these for a completed god pet, so they are shown again before
    // the state is looked at.
    _ui.wtProgress.imgFrame->setVisible(true);
    _ui.wtProgress->setVisible(true);
    if (!god) {
        _ui.btnAction->setVisible(false);
        _ui.wtProgress.wtSlots->setVisible(false);
        _ui.wtProgress.scProgress->setState(PROGRESS_NONE);
        const auto& none = _ui.wtProgress.scProgress;
        none.labNone->setText(lang(text::GodPetNoneChosen));
        none.labHint->setText(lang(text::GodPetChooseHint));
        // The callback is copied into the click, because acts is a reference that may be gone by
        // the time the player clicks.
        onClick(none.btnAdd, {*this, [choose = acts.choose, godTid] { choose(godTid); }});
        UIUtil::setRedDocVisible(none.btnAdd, GodPetController::get().checkRedDocByPetTid(godTid));
        return;
    }
    _ui.btnAction->setVisible(true);
    onClick(_ui.btnAction, {*this, [develop = acts.develop, godTid] { develop(godTid); }});
    fillProgress(godTid, *god, acts);
    UIUtil::setRedDocVisible(_ui.btnAction, GodPetController::getModel().checkUpgradeRedDoc(godTid));
}

void GodPetCard::refreshAddDot(bool canStart) {
    UIUtil::setRedDocVisible(_ui.wtProgress.scProgress.btnAdd, canStart);
}

void GodPetCard::fillModel(int godTid) {
    _ui.wtModel->destroyAllChildren();
    GodPetLooks::showGodForm(_ui.wtModel, godTid, CARD_FORM_DROP, CARD_FORM_SCALE);
    onClick(_ui.wtModel, {*this, [godTid] { TipController::get().showGodPetWithPetTid(godTid); }});
}

void GodPetCard::fillProgress(int godTid, const GodPetVo& god, const Acts& acts) {
    using namespace PetConst::GOD_PET_STATE;
    const auto& progress = _ui.wtProgress;
    // A completed god pet has no next step, so the progress area goes and the slots are not
    // filled. This also keeps fillGodSlot() from asking for a step past the last.
    if (god.getStep() == GodPet) {
        progress->setVisible(false);
        progress.imgFrame->setVisible(false);
        _ui.btnAction->setText(lang(text::GodPetLookMore));
        return;
    }
    progress.wtSlots->setVisible(true);
    fillOwnSlot(godTid, god, acts);
    fillGodSlot(godTid, god);
    _ui.btnAction->setText(lang(text::GoAndSee));
    // Only the first step has levels to climb; the later ones switch to the state without a bar
    // and finish here.
    if (god.getStep() != NorPet) return progress.scProgress->setState(PROGRESS_STATES);
    progress.scProgress->setState(PROGRESS_LEVELS);
    fillStepBar(godTid, god);
}

void GodPetCard::fillOwnSlot(int godTid, const GodPetVo& god, const Acts& acts) {
    using namespace PetConst::GOD_PET_STATE;
    const auto slot = _ui.wtProgress.wtSlots.wtPetSolt1;
    const auto pet = PetController::getModel().getPetInfo(god.getPetId());
    // A pet that is no longer held leaves the slot empty.
    GodPetLooks::showHead(slot.imgHead, pet ? pet->getHead() : std::nullopt);
    slot.imgStepTag->setState(god.getStep());
    slot.imgBigBg->setVisible(god.getStep() == GodVPet);
    if (god.getStep() == GodVPet) slot.imgBigBg->setState(GOD_SLOT_BACK);
    // The mark matters only in the first step, where it tells a bound pet from one that is merely
    // chosen and can still be exchanged.
    slot.imgBind->setVisible(god.getStep() == NorPet);
    slot.imgBind->setState(god.isBind() ? BOUND_MARK : CHOSEN_MARK);
    slot->setIntParam("index", godTid);
    // Whether the pet is bound is captured at fill time, so the card must be filled again after
    // binding for the click to refuse.
    onClick(slot, {*this, [choose = acts.choose, godTid, isBind = god.isBind()] {
                       if (isBind) return TipController::get().showMsgOnNode(lang(text::GodPetAlreadyBound));
                       choose(godTid);
                   }});
}

void GodPetCard::fillGodSlot(int godTid, const GodPetVo& god) {
    using namespace PetConst::GOD_PET_STATE;
    const auto slot = _ui.wtProgress.wtSlots.wtPetSolt2;
    GodPetLooks::showHead(slot.imgHead, GodPetLooks::godFormHead(godTid));
    // This slot shows the step to come, one above the tag in the pet's own slot.
    slot.imgStepTag->setState(god.getStep() + 1);
    slot.imgBind->setVisible(false);
    const bool hasBack = god.getStep() == DemiGOdPet || god.getStep() == GodVPet;
    slot.imgBigBg->setVisible(hasBack);
    // In the demi state this slot has the god back; one step later the pet's own slot takes that
    // back and this one changes to the other.
    if (hasBack) slot.imgBigBg->setState(god.getStep() == DemiGOdPet ? GOD_SLOT_BACK : BOUND_SLOT_BACK);
}

void GodPetCard::fillStepBar(int godTid, const GodPetVo& god) {
    const auto& bar = _ui.wtProgress.scProgress.wtBar;
    const int most = GodPetController::getModel().getNorPetMaxLv(godTid);
    // The bar's maximum is kept at 1 or more, so a template without levels still gets a valid
    // range, while the label shows the real number.
    bar.barStep->setValue(god.getStepLv(), std::max(most, 1));
    bar.labStep->setText(lang(text::GodPetStepProgress, god.getStepLv(), most));
    for (int index = 1; index <= countOf(bar.imgsplit); ++index) {
        const auto mark = nth(bar.imgsplit, index);
        // A mark shows once its level is reached, except at the bar's end. With 5 levels, a width
        // of 200 and level 3, marks 1 to 3 stand at 40, 80 and 120; at level 5 the fifth stays
        // hidden.
        mark->setVisible(index <= god.getStepLv() && index < most);
        // Guards the division; with no levels the marks are all hidden anyway.
        if (most > 0)
            mark->setPosition(
                {bar->getWidth() * static_cast<float>(index) / static_cast<float>(most), mark->getPosition().y});
    }
}
