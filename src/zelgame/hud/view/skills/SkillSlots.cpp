/*
 * Keeps the skill slots in step with the learned skills and their cooldowns. The skills are read
 * from SkillModel at each refresh, while cooldown and new-skill events touch just the slot they
 * name. A running cooldown is an animation of the slot's gauge: its value changes drive the
 * seconds or the turning head of the ring, and its end hides them again. The ordinary slots count
 * down to 0 through setSkillCDForItem, but the slot at XP_SKILL_POS fills up to 100 through
 * setXpCD and glows when it is ready.
 */
#include "zelgame/hud/view/skills/SkillSlots.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/skill/model/SkillModel.h"

namespace {

using SkillConsts::XP_SKILL_POS;

constexpr int READY_GLOW = 70087;
constexpr int MALE_CALL_SKILL = 18;
constexpr int FEMALE_CALL_ICON = 19;

const SkillModel& learnedSkills() {
    return ModelManager::getModel<SkillModel>();
}

void showGauge(const layout::HudSkillSlot& slot, bool visible) {
    slot.skill_cd->setVisible(visible);
    slot.labCDTime->setVisible(visible);
}

void showLock(const layout::HudSkillSlot& slot, bool locked) {
    slot.skill_lock->setVisible(locked);
    slot.skillnamebg->setVisible(locked);
    slot.icon->setVisible(!locked);
}

}  // namespace

SkillSlots::SkillSlots(const Side& ui)
    : HudPart(ui), _ui(ui), _skillItems{ui.skill_box1, ui.skill_box2, ui.skill_box3, ui.SP_skill} {
    // Each position from FIRST_POS to XP_SKILL_POS needs an entry in _skillItems, because the
    // loops here use the result of find unchecked.
    for (int pos = FIRST_POS; pos <= XP_SKILL_POS; ++pos) {
        find(pos)->skill_frame->setState(MainPlayData::get().sex == GameConsts::SEX_MAN ? 1 : 0);
        bindGauge(pos);
    }
    // Its gauge fills with light where the others' darkness runs out.
    ui.SP_skill.skill_cd->setPictureName("ring_fill.png");

    addGlobalEventHandler<Event::MainPlayerSkillCd>([this](const Event::MainPlayerSkillCd& event) {
        const int pos = SkillModel::getSkillPosById(event.id);
        // The time comes in milliseconds, so 1500 becomes 1.5 seconds. This position goes first
        // because its gauge runs the other way.
        if (pos == XP_SKILL_POS) return setXpCD(event.time / 1000.0);
        // Skills without a slot on this side send the same event, hence the test.
        if (find(pos)) setSkillCDForItem(pos, 100, event.time / 1000.0);
    });
    addGlobalEventHandler<Event::GetNewSkill>([this](const Event::GetNewSkill& event) {
        if (const auto slot = find(event.skillPos)) slot->skill_lock->setVisible(false);
        if (event.skillPos == XP_SKILL_POS) addReadyGlow();
        // While the guide presents new skills, only the lock goes here; the name and the icon are
        // left as they are.
        if (!GuideController::get().presentsNewSkills()) updateSkillByPos(event.skillPos);
    });
    addGlobalEventHandler<Event::UpdateFlash>(&SkillSlots::refreshJumpPips);
}

std::string SkillSlots::iconOf(int skillId) {
    // Skill 18 gives 18.png for a man and 19.png otherwise; every other id names its own picture.
    const bool isFemaleCall = skillId == MALE_CALL_SKILL && MainPlayData::get().sex != GameConsts::SEX_MAN;
    return fmt::format("icons/mainhudskill/{}.png", isFemaleCall ? FEMALE_CALL_ICON : skillId);
}

Ptr<const layout::HudSkillSlot> SkillSlots::find(int pos) const {
    // Positions start at 2 and findNth counts from 1, so position 2 gives skill_box1. Widening
    // before the subtraction keeps the lowest int from overflowing.
    return findNth(_skillItems, std::int64_t{pos} - 1);
}

void SkillSlots::bindGauge(int pos) {
    const auto& gauge = find(pos)->skill_cd;
    bindEvent(gauge, zel::AnimFinished, [this, pos] { onGaugeFinished(pos); });
    bindEvent(gauge, zel::ValueChanged, [this, pos] {
        if (pos != XP_SKILL_POS) return showSecondsLeft(pos);
        // getPercent is a fraction here: a gauge at 25 of 100 turns the head by 90 degrees.
        _ui.imgskill_cdHead->setRotation(static_cast<float>(_ui.SP_skill.skill_cd->getPercent() * 360));
    });
}

void SkillSlots::refreshSkillIcons() {
    for (int pos = FIRST_POS; pos <= XP_SKILL_POS; ++pos) {
        if (learnedSkills().getSkillVoByPos(pos)) {
            updateSkillByPos(pos);
        } else {
            showLocked(pos);
        }
    }
    refreshJumpPips();
}

void SkillSlots::showLocked(int pos) {
    const auto slot = find(pos);
    slot->skillnamebg.lblName->setText(lang(text::SkillLocked));
    slot->icon->setPictureName(fmt::format("icons/skill/skill{}.png", pos));
    showLock(*slot, true);
    // Serves the XP position too: setXpCD(0) would count as ready and light the glow on a locked
    // slot.
    setSkillCDForItem(pos, 0, 0);
}

void SkillSlots::updateSkillByPos(int pos) {
    const auto skill = learnedSkills().getSkillVoByPos(pos);
    const auto slot = find(pos);
    if (!skill || !slot) return;
    slot->skillnamebg.lblName->setText(skill->getConfig()->name);
    slot->icon->setPictureName(iconOf(skill->getId()));
    showLock(*slot, false);
    const double percent = skill->getCdPercent();
    // setXpCD wants the seconds that are left: a cooldown of 20 seconds with 25 percent to go
    // gives 5.
    if (pos == XP_SKILL_POS) return setXpCD(skill->getConfigCd() * percent / 100);
    setSkillCDForItem(pos, percent, skill->getConfigCd());
}

// Takes the percent still to go and the length of the whole cooldown: 50 and 8 start the gauge at
// 50 and empty it in 4 seconds.
void SkillSlots::setSkillCDForItem(int pos, double percent, double seconds) {
    const auto slot = find(pos);
    const bool isCooling = percent > 0 && seconds > 0;
    showGauge(*slot, isCooling);
    slot->skill_cd->jumpToValue(isCooling ? percent : 0);
    if (isCooling) slot->skill_cd->animateTo(0, seconds * percent / 100);
}

void SkillSlots::setXpCD(double seconds) {
    const auto& slot = _ui.SP_skill;
    slot.skill_cd->jumpToValue(0);
    // No time left means ready at once, without an animation whose end would report it.
    if (seconds <= 0) return onGaugeFinished(XP_SKILL_POS);
    slot.skill_cd->animateTo(100, seconds);
    slot.skill_cd->setVisible(true);
    slot.icon->setGrayEnabled(true);
    _ui.imgskill_cdHead->setVisible(true);
    UIUtil::removeEffect(slot, READY_GLOW);
}

void SkillSlots::showSecondsLeft(int pos) {
    const auto slot = find(pos);
    // The model's cooldown is in milliseconds: half of 8000 shows 4. Rounding up keeps a 1 on
    // screen until the gauge is empty.
    slot->labCDTime->setText(ceilToInt(slot->skill_cd->getPercent() * learnedSkills().getSkillCdByPos(pos) / 1000));
}

void SkillSlots::onGaugeFinished(int pos) {
    showGauge(*find(pos), false);
    if (pos != XP_SKILL_POS) return;
    _ui.imgskill_cdHead->setVisible(false);
    _ui.SP_skill.icon->setGrayEnabled(false);
    addReadyGlow();
}

void SkillSlots::addReadyGlow() {
    UIUtil::addEffect(_ui.SP_skill, READY_GLOW);
}

void SkillSlots::clearAllSkillCd() {
    // Stops before XP_SKILL_POS, so that slot keeps its gauge.
    for (int pos = FIRST_POS; pos < XP_SKILL_POS; ++pos) showGauge(*find(pos), false);
}

void SkillSlots::refreshJumpPips() {
    int charges = MainPlayData::get().flash;
    // With 2 charges the first two pips show and the rest hide, as the count drops by one at each
    // pip.
    for (const auto& pip : _ui.jumpPip) pip->setVisible(charges-- > 0);
}
