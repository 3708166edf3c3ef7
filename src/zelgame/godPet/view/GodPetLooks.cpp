/*
 * Turns god template and skill ids into pictures, texts and tips by reading the config tables anew
 * at each call. It keeps no state, so the functions can be called in whatever order. Missing rows
 * are answered with 0, an empty value or a hidden holder, which callers can pass on without
 * checking the tables themselves.
 */
#include "zelgame/godPet/view/GodPetLooks.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/bars/StarBar.h"
#include "schema/god_pet_step.h"
#include "schema/pet_cfg.h"
#include "schema/skill.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/tip/TipController.h"

namespace GodPetLooks {
namespace {

constexpr int MIND_STEP = 2;
constexpr auto GOD_ATTACK_TITLE = "img_godPetTitleText011.png";
constexpr auto GOD_DEFENCE_TITLE = "img_godPetTitleText012.png";

}  // namespace

// The effect is added to whatever the holder already contains; a caller that redraws has to empty
// the holder first.
void showGodForm(Ptr<zel::Widget> holder, int godTid, float lowerBy, float scale) {
    const auto row = ConfigManager::getPetCfg(godTid);
    if (!row || row->model.empty()) return;
    UIUtil::addEffectRo(holder, row->model.front(), {.offset = engine::Vec2{0, -lowerBy}, .scale = scale});
}

std::optional<int> godFormHead(int godTid) {
    const auto row = ConfigManager::getPetCfg(godTid);
    if (!row) return std::nullopt;
    // A temporary pet of the template's type is dressed in the god form's model, so that the head
    // comes from the same getHead() that real pets use.
    const auto form = PetInfoVo::ofType(godTid);
    if (!row->model.empty()) form->setDress(row->model.front());
    // A model without a dress row shows the template's own head.
    const auto head = form->getHead();
    // A head of 0 counts as none, as does an empty one; both fall back to the row's head.
    return head && *head != 0 ? head : std::optional<int>(row->head);
}

void showHead(Ptr<zel::Picturebox> picture, std::optional<int> head) {
    picture->setPictureName(head ? fmt::format("icons/items/{}.png", *head) : "");
}

void showSkill(const SkillHolder& holder, int skillId, const std::string& namePicture) {
    const auto skill = ConfigManager::getSkill(skillId);
    // Set in both directions, so a holder hidden for a missing skill comes back when it is filled
    // again.
    holder.root->setVisible(skill != nullptr);
    if (!skill) return;
    holder.icon->setPictureName(skillIcon(skillId));
    // Name picture, label and stars are optional, and a holder without one of them skips it. The
    // picture is resized after its name is set, because the size follows the new picture.
    if (holder.namePicture) {
        holder.namePicture->setPictureName(namePicture);
        holder.namePicture->sizeToPicture();
    }
    if (holder.nameLabel) holder.nameLabel->setText(skill->name);
    // The skill's color value doubles as the number handed to the star bar.
    if (holder.stars) UIUtil::setStarImgByStep(holder.stars, skill->color);
}

int ownSkillOf(int godTid) {
    const auto row = ConfigManager::getPetCfg(godTid);
    return row && !row->self_skill.empty() ? row->self_skill.front() : 0;
}

int giftOf(int godTid) {
    const auto row = ConfigManager::getPetCfg(godTid);
    return row ? row->pic_gift : 0;
}

int circleOf(int godTid) {
    const auto row = ConfigManager::getPetCfg(godTid);
    return row ? row->god_lingyu : 0;
}

int mindSkillOf(int godTid) {
    // The mind skill is read from the step table, at step 2 and level 0, unlike the skills above,
    // which stand in the pet row.
    const auto row = GodPetController::getModel().getCfgByLv(godTid, MIND_STEP, 0);
    return row ? row->god_xinfa_id : 0;
}

void showSkillTip(int skillId) {
    // An unknown id, including the 0 that the lookups above give for none, opens no tip.
    if (!ConfigManager::getSkill(skillId)) return;
    TipController::get().showPetTalent(makeShared<PetSkillVo>(skillId));
}

std::string skillIcon(int skillId) {
    const auto skill = ConfigManager::getSkill(skillId);
    return skill ? "icons/skills/" + skill->icon + ".png" : std::string();
}

std::string godAttrTitle(int godTid) {
    const auto row = ConfigManager::getPetCfg(godTid);
    // A template with both values above 0 gets the attack title, in agreement with isGodAttack.
    if (row && row->god_atk > 0) return GOD_ATTACK_TITLE;
    if (row && row->god_def > 0) return GOD_DEFENCE_TITLE;
    return {};
}

bool isGodAttack(int godTid) {
    const auto row = ConfigManager::getPetCfg(godTid);
    return row && row->god_atk > 0;
}

std::optional<AttrEntry> firstAttr(Ptr<const GodPetStepRow> row) {
    if (!row || row->attr.empty()) return std::nullopt;
    return row->attr.front();
}

}  // namespace GodPetLooks
