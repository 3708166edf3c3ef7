/*
 * Shows one pet skill: its head, its kind and fight power, and up to two blocks of description.
 * The skill fills the panel first, with the buttons hidden, and then the guide is asked whether it
 * has reached the step that needs one of them. Later guide steps either close the tip or repeat
 * that question. On its way out the tip fires an event for whoever waits for it to close.
 */
#include "zelgame/tip/view/detail/TipSkillView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/tip/TipEvents.h"
#include "zelgame/tip/view/detail/QualityBand.h"

namespace {

// These genres are compared with the skill's type, as is SkillConsts::TerritoryType.
constexpr int GENRE_ACTIVE = 0;
constexpr int GENRE_PET_GAIN = 51;
constexpr int GENRE_SHARED_GAIN = 53;
// At the first of these steps the tip shows its buttons and starts the second on one of them; at
// the second, a guide event closes the tip.
constexpr int GUIDE_STEP_OPENS_TIP = 5;
constexpr int GUIDE_STEP_ON_BUTTON = 6;

bool skillBoxGuideIsAt(int step) {
    return GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_SKILL_BOX, step);
}

}  // namespace

void TipSkillView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuideNextStep>(&TipSkillView::onGuideNextStep);
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>([this] { close(); });
}

void TipSkillView::active(const Shared<PetSkillVo>& skill) {
    // The refresh hides the buttons and checkGuide may show them again, so the order matters: the
    // other way round, the guide would point at a hidden button.
    refreshPetTalent(*skill);
    checkGuide();
}

void TipSkillView::deactive() {
    fireGlobalEvent(Event::SkillTipClose{});
}

void TipSkillView::refreshPetTalent(const PetSkillVo& skill) {
    const auto& head = _ui.panel.head;
    showQualityBand(head, skill.getColor());
    head.labName->setText(skill.getName());
    QualityLooks::setNameColorByStep(head.labName, skill.getColor());
    head.imgIcon->setPictureName(skill.getIconUrl());
    head.imgFrame->setState(skill.getColor());
    head.labLevel->setText(std::to_string(skill.getLevel()) +
                           (skill.getLevel() == skill.getMaxLevel() ? "级(满级)" : "级"));
    // Only colours above QUALITY_RED get this frame; red itself does not.
    _ui.panel.godFrame->setVisible(skill.getColor() > BagDefine::QUALITY_RED);
    _ui.panel.buttons->setVisible(false);
    showKind(skill);

    const bool isDomain = skill.getType() == SkillConsts::TerritoryType;
    // A block without a description is hidden whole, heading included, so a skill with no text for
    // its next level shows one block.
    const auto showBlock = [](const auto& block, const std::string& heading, const std::string& description) {
        block->setVisible(!description.empty());
        block.labHeading->setText(heading);
        block.labText->setText(description);
    };
    showBlock(_ui.panel.block[0], isDomain ? lang(text::DomainEffect) : lang(text::CurrentLevelEffect), skill.getDes());
    showBlock(_ui.panel.block[1], isDomain ? lang(text::DomainCondition) : lang(text::NextLevelEffect),
              isDomain ? skill.getDes2() : skill.getNextDes());
}

void TipSkillView::showKind(const PetSkillVo& skill) {
    const int genre = skill.getType();
    const auto& panel = _ui.panel;
    panel.head.labKind->setText(genre == GENRE_ACTIVE                 ? lang(text::ActiveSkillKind)
                                : genre == SkillConsts::TerritoryType ? lang(text::DomainSkillKind)
                                                                      : lang(text::PassiveSkillKind));
    // A shared gain shows the player's power, the pet's or both, by which of its two attribute
    // lists has entries. A pet gain shows the pet's without looking at a list. Both labels take
    // the same number, as the skill has one fight value.
    panel.playerFight->setVisible(genre == GENRE_SHARED_GAIN && !skill.getAddAttrList().empty());
    panel.petFight->setVisible(genre == GENRE_PET_GAIN ||
                               (genre == GENRE_SHARED_GAIN && !skill.getAddAttrToPetList().empty()));
    panel.playerFight.labValue->setText(skill.getFight());
    panel.petFight.labValue->setText(skill.getFight());
}

void TipSkillView::checkGuide() {
    // The flag is cleared as it is read, so an arrow is removed once, and only if this tip asked
    // for it.
    if (std::exchange(_hasGuideArrow, false)) GuideController::get().removeGuideArrow();
    if (!skillBoxGuideIsAt(GUIDE_STEP_OPENS_TIP)) return;
    _ui.panel.buttons->setVisible(true);
    _hasGuideArrow = true;
    GuideController::get().doGuide(_ui.panel.buttons.btnOperate2, GuideDefine::GUIDE_ID::PET_SKILL_BOX,
                                   GUIDE_STEP_ON_BUTTON, false, _ui.panel, this);
}

void TipSkillView::onGuideNextStep() {
    if (skillBoxGuideIsAt(GUIDE_STEP_ON_BUTTON)) return close();
    checkGuide();
}
