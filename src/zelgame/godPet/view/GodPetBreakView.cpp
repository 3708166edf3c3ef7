/*
 * Shows the result of one breakthrough, chosen by the pet id and state it is opened with. Reaching
 * the demi state plays the intro, which fills the window while its content is hidden; other states
 * show the filled window at once. Filling looks up the god pet and its pet, picks the panel for
 * the state and then sets the parts common to all states. The helpers look both records up again
 * by the stored id, so they depend on that first check having passed.
 */
#include "zelgame/godPet/view/GodPetBreakView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "schema/god_pet_step.h"
#include "schema/pet_cfg.h"
#include "schema/skill.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetBreakIntro.h"
#include "zelgame/godPet/view/GodPetLooks.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/tip/TipController.h"

namespace {

// The backdrop is a little denser here than after the intro, which stops its fade at 191.
constexpr int SHOWN_BACKDROP_OPACITY = 217;
constexpr int FULL_OPACITY = 255;
constexpr float MODEL_DROP = 70;
constexpr float MODEL_SCALE = 0.65F;
// The kinds are states of the attribute pictures in the mind skill and circle panels, picked by
// whether the god form's attribute is attack.
constexpr int ATTACK_KIND = 0;
constexpr int DEFENCE_KIND = 1;

GodPetModel& breakModel() {
    return GodPetController::getModel();
}

using GodPetLooks::firstAttr;

}  // namespace

GodPetBreakView::GodPetBreakView(const ViewContext& context) : View(context) {}

// Defined here, where GodPetBreakIntro is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GodPetBreakView::~GodPetBreakView() = default;

void GodPetBreakView::onCreate() {
    _intro = std::make_unique<GodPetBreakIntro>(_ui);
}

void GodPetBreakView::bindAllEvents() {
    const auto& panels = _ui.wtContent.scPanels;
    bindEvent(panels.wtGetPet.btnSure, &GodPetBreakView::close);
    bindEvent(panels.wtMindSkill.btnSure, &GodPetBreakView::close);
    bindEvent(panels.wtCircle.btnSure, &GodPetBreakView::close);
    // The click handlers look the god pet up when clicked instead of capturing it, so one binding
    // serves whichever id active() stored last. If the id no longer has a god pet, the click does
    // nothing.
    bindEvent(_ui.wtContent.wtModel, [this] {
        if (const auto god = breakModel().getGodPetInfoById(_opening.id))
            TipController::get().showGodPetWithPetTid(god->getPetTid());
    });
    bindEvent(panels.wtGetPet.wtSkill.imgIcon, [this] {
        if (const auto god = breakModel().getGodPetInfoById(_opening.id))
            GodPetLooks::showSkillTip(GodPetLooks::ownSkillOf(god->getPetTid()));
    });
    bindEvent(panels.wtGetPet.wtGift.imgIcon, [this] {
        if (const auto god = breakModel().getGodPetInfoById(_opening.id))
            GodPetLooks::showSkillTip(GodPetLooks::giftOf(god->getPetTid()));
    });
    bindEvent(panels.wtMindSkill.wtMind, [this] {
        const auto god = breakModel().getGodPetInfoById(_opening.id);
        const int skillId = god ? GodPetLooks::mindSkillOf(god->getPetTid()) : 0;
        // Without a god pet the id is 0. An id that has no skill row ends here, before a
        // PetSkillVo is made from it.
        if (!ConfigManager::getSkill(skillId)) return;
        TipController::get().showGodPetSkillTips(makeShared<PetSkillVo>(skillId),
                                                 PetController::getModel().getPetInfo(_opening.id), true);
    });
    bindEvent(panels.wtCircle.wtCircleArea, [this] {
        if (const auto god = breakModel().getGodPetInfoById(_opening.id))
            GodPetLooks::showSkillTip(GodPetLooks::circleOf(god->getPetTid()));
    });
}

void GodPetBreakView::active(const GodPetBreak& opening) {
    // Must be stored before anything is filled, since fill(), its helpers and the click handlers
    // read the id and state from here.
    _opening = opening;
    if (opening.state == PetConst::GOD_PET_STATE::DemiGOdPet) {
        // The old model comes from the god pet model because the pet itself has already changed.
        // The intro calls fill() through whileOpen(), which ties it to the window being open.
        _intro->play(breakModel().getNorPetModel(), {whileOpen(), [this] { fill(); }});
        return;
    }
    showAtOnce();
}

void GodPetBreakView::deactive() {
    // Runs for states that had no intro as well; it then just sets the content to the full scale
    // and opacity that showAtOnce() gave it.
    _intro->stop();
    _ui.wtContent.wtModel->destroyAllChildren();
}

void GodPetBreakView::showAtOnce() {
    // Sets outright what the intro would otherwise animate, so the window does not depend on how
    // an earlier opening left these widgets.
    _ui.wtContent->setScale(1);
    _ui.wtContent->setOpacity(FULL_OPACITY);
    _ui.wtBackdrop->setOpacity(SHOWN_BACKDROP_OPACITY);
    fill();
}

void GodPetBreakView::fill() {
    using namespace PetConst::GOD_PET_STATE;
    const auto god = breakModel().getGodPetInfoById(_opening.id);
    const auto pet = PetController::getModel().getPetInfo(_opening.id);
    // The helpers below use both records without a check of their own, so this return must stay
    // ahead of them.
    if (!god || !pet) return;
    const int godTid = god->getPetTid();
    // Panels are numbered one below the state they belong to. The clamp keeps the index within the
    // three panels, but a state outside the range matches none of the fill calls below, so its
    // panel's values are left as they were.
    const int panel = std::clamp(_opening.state, DemiGOdPet, GodPet) - 1;
    _ui.wtContent.imgTitle->setState(panel);
    _ui.wtContent.scPanels->setState(panel);
    if (_opening.state == DemiGOdPet) fillGetPet(godTid);
    if (_opening.state == GodVPet) fillMind(godTid);
    if (_opening.state == GodPet) fillCircle(godTid);
    fillFight();
    _ui.wtContent.imgName->setPictureName(fmt::format("img_godPetName{}.png", godTid));
    _ui.wtContent.imgName->sizeToPicture();
    UIUtil::setStarImgByStep(_ui.wtContent.barStars, pet->getQuality());
    // Clears the form of an earlier fill, so that two models do not stand in the same widget.
    _ui.wtContent.wtModel->destroyAllChildren();
    GodPetLooks::showGodForm(_ui.wtContent.wtModel, godTid, MODEL_DROP, MODEL_SCALE);
}

void GodPetBreakView::fillGetPet(int godTid) {
    const auto& panel = _ui.wtContent.scPanels.wtGetPet;
    const auto god = breakModel().getGodPetInfoById(_opening.id);
    const auto pet = PetController::getModel().getPetInfo(_opening.id);
    panel.labAptitude->setText(pet->getAptitude());
    panel.labIntimacy->setText(pet->getIntimacy());
    // The gain is the pet's present value less the one the model keeps from before the
    // breakthrough: 1200 now against 1000 then shows 200.
    panel.labAptitudeGain->setText(pet->getAptitude() - breakModel().getNorPetAptitude());
    panel.labIntimacyGain->setText(pet->getIntimacy() - breakModel().getNorPetIntimacy());
    GodPetLooks::showSkill({.root = panel.wtSkill,
                            .icon = panel.wtSkill.imgIcon,
                            .namePicture = panel.wtSkill.imgName,
                            .stars = panel.wtSkill.barStars},
                           GodPetLooks::ownSkillOf(godTid), fmt::format("img_godPetSkillText{}.png", godTid));
    GodPetLooks::showSkill({.root = panel.wtGift,
                            .icon = panel.wtGift.imgIcon,
                            .namePicture = panel.wtGift.imgName,
                            .stars = panel.wtGift.barStars},
                           GodPetLooks::giftOf(godTid), fmt::format("img_godPetTalentText{}.png", godTid));
    panel.imgAttrTitle->setPictureName(GodPetLooks::godAttrTitle(godTid));
    panel.imgAttrTitle->sizeToPicture();
    // Only the attribute's type is taken from this configuration row. The amount is the pet's own,
    // and it appears both as the level and as the gain; without an attribute both show 0.
    const auto attr = firstAttr(breakModel().getCfgByLv(godTid, god->getStep() + 1, god->getStepLv()));
    const std::int64_t value = attr ? pet->getAttrByKey(attr->type) : 0;
    panel.labLevel->setText(value);
    panel.labGain->setText(value);
}

void GodPetBreakView::fillMind(int godTid) {
    const auto& panel = _ui.wtContent.scPanels.wtMindSkill;
    const auto god = breakModel().getGodPetInfoById(_opening.id);
    const auto pet = PetController::getModel().getPetInfo(_opening.id);
    panel.wtMind.imgMind->setPictureName(GodPetLooks::skillIcon(GodPetLooks::mindSkillOf(godTid)));
    panel.imgAttrKind->setState(GodPetLooks::isGodAttack(godTid) ? ATTACK_KIND : DEFENCE_KIND);
    const auto attr = firstAttr(breakModel().getCfgByLv(godTid, god->getStep(), god->getStepLv()));
    // Here the configured value of the step just reached goes beside the pet's total for the same
    // attribute. Both fall back to 0 when the row has no attribute.
    panel.labNext->setText(attr ? attr->value : 0);
    panel.labCurrent->setText(attr ? pet->getAttrByKey(attr->type) : 0);
}

void GodPetBreakView::fillCircle(int godTid) {
    const auto& panel = _ui.wtContent.scPanels.wtCircle;
    const auto god = breakModel().getGodPetInfoById(_opening.id);
    const auto pet = PetController::getModel().getPetInfo(_opening.id);
    panel.wtCircleArea.imgCircle->setPictureName(GodPetLooks::skillIcon(GodPetLooks::circleOf(godTid)));
    panel.imgCircleName->setPictureName(fmt::format("img_godpetterritorytext{}.png", godTid));
    panel.imgCircleName->sizeToPicture();
    panel.imgAttrKind->setState(GodPetLooks::isGodAttack(godTid) ? ATTACK_KIND : DEFENCE_KIND);
    const auto current = firstAttr(breakModel().getCfgByLv(godTid, god->getStep(), god->getStepLv()));
    const auto previous = firstAttr(breakModel().getCfgByLv(godTid, god->getStep() - 1, god->getStepLv()));
    // Shows what this step adds over the one before at the same step level: 500 now and 300 before
    // gives 200. A missing row counts as 0, so without a previous one the whole 500 is shown.
    panel.labNext->setText((current ? current->value : 0) - (previous ? previous->value : 0));
    panel.labCurrent->setText(current ? pet->getAttrByKey(current->type) : 0);
}

void GodPetBreakView::fillFight() {
    const auto pet = PetController::getModel().getPetInfo(_opening.id);
    const std::int64_t gain = breakModel().getLastAddFight();
    _ui.wtContent.labFight->setText(pet->getFight());
    // A gain of zero or less is hidden, leaving just the fight value.
    _ui.wtContent.labFightGain->setVisible(gain > 0);
    _ui.wtContent.labFightGain->setText(gain);
}
