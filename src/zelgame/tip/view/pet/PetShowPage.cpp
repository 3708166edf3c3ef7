/*
 * Fills the companion page of a preview tip through free functions that keep no state of their
 * own. A caller starts with begin, which empties the list and hides the nature panel, and then
 * adds what it knows: figure, name, nature, gift and skills. Rows are appended in the order of the
 * calls. The figure is held by the caller through a weak pointer, which these functions replace
 * and clear.
 */
#include "zelgame/tip/view/pet/PetShowPage.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "core/utils/SkillDes.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "schema/skill_des.h"
#include "zelgame/pet/PetController.h"

namespace PetShowPage {

namespace {

constexpr engine::Vec2 FIGURE_OFFSET{0, -50};
constexpr float DESCRIPTION_WIDTH = 300;
const std::string INTIMACY_RANGE = "500~2000";

}  // namespace

std::string firstDes(int skillId, int variant) {
    const auto row = ConfigManager::getSkillDes(skillId);
    // The level comes from the first entry of the index, so a skill whose descriptions start at
    // level 3 is described at level 3.
    if (!row || row->index.empty()) return {};
    const int level = row->index.front().level;
    return variant ? Common::getSkillDes(skillId, level, variant) : Common::getSkillDes(skillId, level);
}

void showFrame(Ptr<zel::StatePicture> frame, int quality) {
    // States count from 0 and qualities from 1: quality 1 gives state 0, and 0 or less falls back
    // to the same state.
    frame->setState(std::clamp(quality - 1, 0, Quality::MaxTypeNumber - 1));
}

void begin(const Ui& ui) {
    ui.wt1.petPage.listPet->clearItems();
    ui.wt1.petPage.nature->setVisible(false);
    ui.wt1.normalPage->setVisible(false);
    ui.wt1.petPage->setVisible(true);
    ui.wt1.imgPicture->setPictureName("img_namebg01.png");
    ui.wt1.imgPicture->sizeToPicture();
}

void clearFigure(Weak<zel::Widget>& figure) {
    // The widget may have gone with its parent already; the weak pointer is then empty and there
    // is nothing to remove.
    if (const Ptr<zel::Widget> shown = figure) shown->removeSelf();
    figure = {};
}

void showFigure(const Ui& ui, Weak<zel::Widget>& figure, int effectId) {
    clearFigure(figure);
    figure = UIUtil::addEffectRo(ui.wt1.modelArea, effectId, {.offset = FIGURE_OFFSET});
}

void showName(const Ui& ui, const std::string& name, int quality) {
    ui.wt1.labName->setVisible(true);
    ui.wt1.labName->setText(name);
    UIUtil::setNameColorByStep(ui.wt1.labName, std::clamp(quality, 0, Quality::MaxTypeNumber));
}

void showKindNature(const Ui& ui, const PetCfgRow& pet, int cardQuality) {
    const auto& nature = ui.wt1.petPage.nature;
    nature->setVisible(true);
    UIUtil::setStarImgByStep(nature.barQuality, pet.color);
    // A quality without an aptitude row clears the label, so that no range of an earlier pet stays
    // in it.
    if (const auto range = ConfigManager::getPetColorAptiCfg(cardQuality)) {
        nature.labAptitude->setText(std::to_string(range->apti_min) + "~" + std::to_string(range->apti_max));
        UIUtil::setNameColorByStep(nature.labAptitude, range->color);
    } else {
        nature.labAptitude->setText("");
    }
    nature.labIntimacy->setText(INTIMACY_RANGE);
    nature.labIntimacy->setTextColor("text");
}

void addKindGift(const Ui& ui, const PetCfgRow& pet, int cardQuality, bool drawn) {
    const auto skill = ConfigManager::getSkill(pet.pic_gift);
    if (!skill) return;
    const auto row = ui.wt1.petPage.listPet->addItem<Ui::Wt1::PetPage::Gift>();
    row.icon.imgIcon->setPictureName("icons/skills/" + skill->icon + ".png");
    row.icon.imgIcon->setVisible(!drawn);
    if (drawn) PetController::showPetSkillInNode(row.icon, skill->id, 1, true);
    showFrame(row.imgFrame, cardQuality);
    row.labName->setText(skill->name);
    UIUtil::setNameColorByStep(row.labName, std::clamp(cardQuality, 0, Quality::MaxTypeNumber));
    row.labText->setText(firstDes(skill->id, 3));
}

std::int64_t addKindSkill(const Ui& ui, const PetCfgRow& pet, int cardQuality) {
    // The list of own skills may be empty, and front() on an empty one is undefined, hence the
    // check before it.
    const auto skill = pet.self_skill.empty() ? nullptr : ConfigManager::getSkill(pet.self_skill.front());
    if (!skill) return 0;
    const auto row = ui.wt1.petPage.listPet->addItem<Ui::Wt1::PetPage::Skill>();
    showFrame(row.imgFrame, cardQuality);
    PetController::showPetSkillInNode(row.icon, skill->id, 1, true);
    row.labName->setText(skill->name);
    UIUtil::setNameColorByStep(row.labName, std::clamp(skill->color, 0, Quality::MaxTypeNumber));
    // The main description decides whether there is a description row; the text in it is variant
    // 3. The row must follow its skill's row at once, since it is appended to the end of the list.
    if (!firstDes(skill->id).empty()) addDescription(ui, *row, firstDes(skill->id, 3));
    return skill->combat;
}

void addDescription(const Ui& ui, zel::Widget& skillRow, const std::string& text, const std::string& name) {
    // The skill's row loses its lower edge here, so this is to be called only when a description
    // row does follow.
    skillRow.setOpenEnds({.bottom = true});
    const auto row = ui.wt1.petPage.listPet->addItem<Ui::Wt1::PetPage::Desc>();
    if (!name.empty()) row->setName(name);
    row.labText->setText(text);
    row.labText->setWidth(DESCRIPTION_WIDTH);
}

}  // namespace PetShowPage
