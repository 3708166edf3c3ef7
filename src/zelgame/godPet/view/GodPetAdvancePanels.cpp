/*
 * Fills the panels for the stages of a god pet's advance: the first breakthrough, the mind skill,
 * the circle and the completed pet. Each fill method reads the configuration and the model and
 * writes straight to the widgets, with the shared helpers above drawing skills and attribute
 * gains. Panels with a condition also have showAble, which switches between the costs and the
 * unmet condition. Fill methods may run repeatedly, since tap handlers are replaced and not added.
 */
#include "zelgame/godPet/view/GodPetAdvancePanels.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "schema/god_pet_step.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/godPet.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetLooks.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/tip/TipController.h"

namespace {

// These index the states of the scAble container, so they must match the order of its children in
// the layout.
constexpr int COSTS_SHOWN = 0;
constexpr int CONDITION_SHOWN = 1;
void onTap(Owner& owner, Ptr<zel::Widget> widget, Callback<> act) {
    // The old handler goes first; without this, each refill would add another and one tap would
    // open several tips.
    widget->clearEvent(zel::Clicked);
    widget->subscribeEvent(zel::Clicked, {owner, [act = std::move(act)](const zel::TouchEvent&) { act(); }});
}

GodPetLooks::SkillHolder holderOf(const layout::GodPetSkillHolder& ui) {
    return {.root = ui, .icon = ui.imgIcon, .namePicture = ui.imgName, .stars = ui.barStars};
}

// The skill id is captured by value, so the tap keeps showing the skill that was drawn until the
// next fill.
void showTalent(Owner& owner, const layout::GodPetSkillHolder& ui, int skillId, const std::string& namePicture) {
    GodPetLooks::showSkill(holderOf(ui), skillId, namePicture);
    onTap(owner, ui.imgIcon, {owner, [skillId] { GodPetLooks::showSkillTip(skillId); }});
}

void showOwnSkill(Owner& owner, const layout::GodPetSkillHolder& ui, int godTid) {
    showTalent(owner, ui, GodPetLooks::ownSkillOf(godTid), fmt::format("img_godPetSkillText{}.png", godTid));
}

void showGift(Owner& owner, const layout::GodPetSkillHolder& ui, int godTid) {
    showTalent(owner, ui, GodPetLooks::giftOf(godTid), fmt::format("img_godPetTalentText{}.png", godTid));
}

void showCircle(Owner& owner, const layout::GodPetSkillHolder& ui, int godTid) {
    showTalent(owner, ui, GodPetLooks::circleOf(godTid), fmt::format("img_godPetTerritoryText{}.png", godTid));
}

// Differs from the other skills in showing its name as text instead of a picture, and its tip also
// takes the pet. The pet may be null, as when the completed panel has no god pet to show.
void showMind(Owner& owner, const layout::GodPetSkillHolder& ui, int godTid, Shared<PetInfoVo> pet) {
    const int skillId = GodPetLooks::mindSkillOf(godTid);
    GodPetLooks::showSkill({.root = ui, .icon = ui.imgIcon, .nameLabel = ui.labName, .stars = ui.barStars}, skillId,
                           "");
    ui.imgName->setVisible(false);
    ui.labName->setVisible(true);
    // Holding the pet through a shared pointer keeps it alive until the handler is replaced, even
    // if the pet leaves the model meanwhile.
    onTap(owner, ui.imgIcon, {owner, [skillId, pet] {
                                  // A skill the configuration lacks makes the tap do nothing.
                                  if (ConfigManager::getSkill(skillId))
                                      TipController::get().showGodPetSkillTips(makeShared<PetSkillVo>(skillId), pet,
                                                                               true);
                              }});
}

/// What the next advance adds to the god attribute, beside the pet's value of it.
void showGodAttrGain(const layout::GodPetGodAttr& ui, const GodPetVo& god, const PetInfoVo& pet) {
    const GodPetModel& model = GodPetController::getModel();
    const int godTid = god.getPetTid();
    // Table step god.getStep() + 1 is the stage being advanced to, as in the model's cost lookup.
    // The level matters just where that stage has several rows.
    const auto next = GodPetLooks::firstAttr(model.getCfgByLv(godTid, god.getStep() + 1, god.getStepLv()));
    // Below step 2 nothing is subtracted, so the whole next value counts as gain. At step 1 a next
    // value of 300 shows 300; at step 2 a next value of 500 over a previous 300 shows 200.
    const auto previous = god.getStep() >= 2
                              ? GodPetLooks::firstAttr(model.getCfgByLv(godTid, god.getStep(), god.getStepLv()))
                              : std::nullopt;
    ui.imgTitle->setPictureName(GodPetLooks::godAttrTitle(godTid));
    ui.imgTitle->sizeToPicture();
    // A row without attributes gains nothing.
    const std::int64_t gain = (next ? next->value : 0) - (previous ? previous->value : 0);
    ui.labGain->setText(gain);
    // The type comes from the next row, so the value shown is the pet's present amount of that
    // same attribute, or 0 when the row has none.
    ui.labValue->setText(next ? pet.getAttrByKey(next->type) : 0);
}

// Null when the pet model no longer has the pet.
Shared<PetInfoVo> heldPet(const GodPetVo& god) {
    return PetController::getModel().getPetInfo(god.getPetId());
}

}  // namespace

void GodPetBreakPanel::fill(int godTid, const PetInfoVo& pet) {
    const auto row = ConfigManager::getPetCfg(godTid);
    // An unknown template leaves the panel as it was, with whatever an earlier fill wrote.
    if (!row) return;
    const auto aptitude = ConfigManager::getPetColorAptiCfg(row->color);
    const int aptiMin = aptitude ? aptitude->apti_min : 0;
    _ui.labAptName->setText(lang(text::GodPetAptitudeName));
    _ui.labAptValue->setText(aptiMin);
    // Shows what the pet is short of the minimum for the template's color. With a minimum of 120,
    // an aptitude of 100 shows 20, while 130 gives -10 and hides the label.
    _ui.labAptNext->setVisible(aptiMin - pet.getAptitude() > 0);
    _ui.labAptNext->setText(aptiMin - pet.getAptitude());

    // The last entry of the list supplies the cap, so the entries must be in rising order; an
    // empty list gives 0 and hides the shortfall.
    const std::int64_t intimacyMax = row->intimacy_list.empty() ? 0 : row->intimacy_list.back().intimacy_max;
    _ui.labIntimacyName->setText(lang(text::GodPetIntimacyName));
    _ui.labIntimacyValue->setText(intimacyMax);
    _ui.labIntimacyNext->setVisible(intimacyMax - pet.getIntimacy() > 0);
    _ui.labIntimacyNext->setText(intimacyMax - pet.getIntimacy());

    const std::string title = GodPetLooks::godAttrTitle(godTid);
    // A template without a title picture has no god attribute row to show; the widgets inside are
    // still written, but stay hidden with it.
    _ui.wtGodAttr->setVisible(!title.empty());
    _ui.wtGodAttr.imgTitle->setPictureName(title);
    _ui.wtGodAttr.imgTitle->sizeToPicture();
    // The attack value is taken whenever it is above 0, otherwise the defence value.
    _ui.wtGodAttr.labValue->setText(row->god_atk > 0 ? row->god_atk : row->god_def);
    _ui.wtGodAttr.labGain->setVisible(false);
    showOwnSkill(*this, _ui.wtSkill, godTid);
    showGift(*this, _ui.wtGift, godTid);
}

void GodPetMindPanel::fill(const GodPetVo& god, const PetInfoVo& pet) {
    _ui.labDes->setText("");
    // The pet is looked up again because the tap handler needs a shared pointer, which the
    // reference passed in cannot give.
    showMind(*this, _ui.wtMind, god.getPetTid(), heldPet(god));
    showGodAttrGain(_ui.wtGodAttr, god, pet);
}

void GodPetMindPanel::showAble(bool isAble, int neededRebirths) {
    _ui.scAble->setState(isAble ? COSTS_SHOWN : CONDITION_SHOWN);
    // The condition texts belong to the other state, so they are left alone and the number of
    // rebirths is not used.
    if (isAble) return;
    _ui.scAble.wtUnable.labCondition->setText(lang(text::GodPetNeedRebirths, neededRebirths));
    _ui.scAble.wtUnable.btnGo->setText(lang(text::GodPetGoRebirth));
}

// The order is the order of the cells on screen, so a caller filling them in turn puts the first
// cost in the first cell.
std::vector<layout::ItemCostPanel> GodPetMindPanel::costCells() const {
    return {_ui.scAble.wtAble.wtConsume1, _ui.scAble.wtAble.wtConsume2};
}

void GodPetCirclePanel::fill(const GodPetVo& god, const PetInfoVo& pet) {
    const auto row = ConfigManager::getPetCfg(god.getPetTid());
    // A text id of 0, like a missing row, blanks the label, so no text from another god pet
    // lingers.
    _ui.labBattleTip->setText(row && row->god_battle_tip ? lang(row->god_battle_tip) : "");
    _ui.labCombi->setText(row && row->combi_effect ? lang(row->combi_effect) : "");
    showCircle(*this, _ui.wtCircle, god.getPetTid());
    showGodAttrGain(_ui.wtGodAttr, god, pet);
}

// Works as in the mind panel, but the condition counts skills and the button leads to more
// information instead of a rebirth.
void GodPetCirclePanel::showAble(bool isAble, int neededSkills) {
    _ui.scAble->setState(isAble ? COSTS_SHOWN : CONDITION_SHOWN);
    if (isAble) return;
    _ui.scAble.wtUnable.labCondition->setText(lang(text::GodPetNeedSkills, neededSkills));
    _ui.scAble.wtUnable.btnGo->setText(lang(text::GodPetLookMore));
}

std::vector<layout::ItemCostPanel> GodPetCirclePanel::costCells() const {
    return {_ui.scAble.wtAble.wtConsume1, _ui.scAble.wtAble.wtConsume2};
}

// Takes just the template, so it also works without a god pet: the skills come from the
// configuration, and the mind skill's tip then gets no pet.
void GodPetCompletePanel::fill(int godTid) {
    showOwnSkill(*this, _ui.wtSkill, godTid);
    showGift(*this, _ui.wtGift, godTid);
    showCircle(*this, _ui.wtCircle, godTid);
    const auto god = GodPetController::getModel().getPetInfo(godTid);
    showMind(*this, _ui.wtMind, godTid, god ? heldPet(*god) : nullptr);
}
