/*
 * Draws one skill slot from a skill id alone, keeping no state of its own. show() looks the id up,
 * hides the slot if there is no row, and otherwise builds a level 1 skill to dress it;
 * starPictureOf() and describe() also serve callers that need just the picture or the text.
 */
#include "zelgame/pet/view/obtain/ObtainedSkillSlot.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "schema/skill.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace ObtainedSkillSlot {
namespace {

constexpr int TAG_EFFECT = 70142;
// Box states count from this colour: colour 3 shows state 0, colour 4 state 1, and lower colours
// have no box.
constexpr int FIRST_BOXED_COLOUR = 3;

}  // namespace

void show(const layout::GetpetSkillSlot& slot, std::optional<int> skillId, bool isTagged) {
    const auto row = skillId ? ConfigManager::getSkill(*skillId) : nullptr;
    slot->setVisible(static_cast<bool>(row));
    if (!row) {
        // Only an id without a row is logged; having no id is an ordinary empty slot.
        if (skillId) log_warn("the new companion's unknown skill {} is left out", *skillId);
        return;
    }
    const PetSkillVo skill(*skillId, 1);
    const int colour = std::clamp(skill.getColor(), 1, Quality::MaxTypeNumber);
    slot.labName->setText(skill.getName());
    UIUtil::setNameColorByStep(slot.labName, colour);
    slot.cell.simgFrame->setState(colour - 1);
    slot.cell.simgSkillBox->setVisible(colour >= FIRST_BOXED_COLOUR);
    if (colour >= FIRST_BOXED_COLOUR) slot.cell.simgSkillBox->setState(colour - FIRST_BOXED_COLOUR);
    slot.cell.icon->setPictureName(skill.getIconUrl());
    slot.cell.imgTag->setVisible(isTagged);
    if (isTagged) {
        UIUtil::addEffect(
            slot.cell.icon, TAG_EFFECT,
            {.offset = engine::Vec2{PetConst::PetObtainedSkillOffsetX, PetConst::PetObtainedSkillOffsetY}});
    } else {
        // The effect stays on the icon between calls, so a slot reused for an untagged skill has
        // to drop it.
        UIUtil::removeEffect(slot.cell.icon, TAG_EFFECT);
    }
    const std::string star = starPictureOf(colour);
    for (int place = 0; place < static_cast<int>(slot.cell.stars.star.size()); ++place) {
        const auto& picture = slot.cell.stars.star.at(place);
        picture->setPictureName(star);
        // Colour 3 shows places 0, 1 and 2 and hides the rest.
        picture->setVisible(place < colour);
    }
}

std::string starPictureOf(int grade) {
    const auto star = findNth(PetConst::StarImg, grade);
    return std::string(star ? *star : "img_bigstar_yellow.png");
}

std::string describe(std::optional<int> skillId) {
    if (!skillId || !ConfigManager::getSkill(*skillId)) return {};
    return PetSkillVo(*skillId, 1).getDes();
}

}  // namespace ObtainedSkillSlot
