/*
 * Shows the skill slots with the details of the selected one, and sends the requests to raise one
 * skill or all of them. refreshSkillView draws the slots, while refreshMessageView draws the
 * details and stores the plan for raising all in _plan. That plan is shared: the click on the
 * second button decides by its cost, and the effect afterwards runs over its skill ids. Both
 * buttons pass through acceptClick, which holds back clicks that come too quickly.
 */
#include "zelgame/character/view/SkillView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/skill_up.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int SKILL_UP_EFFECT = 33008;
/// Where the ways to earn copper are listed: beside the slots, clear of the costs.
constexpr engine::Vec2 COPPER_WAYS_AT{100, 20};

// Slots count from 1. The result can be null for a slot without a skill, which the drawing code
// answers by hiding the slot or the details.
Ptr<const CharacterSkillVo> skillInSlot(int slot) {
    return CharacterController::getModel().getSkillByIndex(slot);
}

// Skill 18 has a second icon for players who are not male, numbered 100000 higher: icon 250
// becomes 100250.png. All other skills use their icon name unchanged.
std::string skillIconPath(const CharacterSkillVo& skill) {
    constexpr int SKILL_WITH_FEMALE_ICON = 18;
    constexpr int FEMALE_ICON_OFFSET = 100'000;
    if (skill.getId() == SKILL_WITH_FEMALE_ICON && MainPlayData::get().sex != GameConsts::SEX_MAN) {
        return fmt::format("icons/skills/{}.png", parseInteger(skill.getIcon()).value_or(0) + FEMALE_ICON_OFFSET);
    }
    return "icons/skills/" + skill.getIcon() + ".png";
}

// Genres 0 and 7 are both called active. A genre not listed here gives an empty text, so the label
// stays blank.
std::string skillKindText(int genre) {
    enum Genre { Plain = 0, Passive = 2, Assist = 3, Chained = 7 };
    switch (genre) {
        case Plain:
        case Chained: return lang(text::SkillKindActive);
        case Passive: return lang(text::SkillKindPassive);
        case Assist: return lang(text::SkillKindAssist);
        default: return {};
    }
}

void showSkillArrow(Ptr<zel::Widget> arrow, bool isShown) {
    using namespace engine::action;
    constexpr double BOB_SECONDS = 0.5;
    constexpr float BOB_HEIGHT = 10;
    // This runs at every refresh, so the old movement is stopped and the arrow put back in place
    // first. Otherwise movements would pile up and the arrow would start from wherever the last
    // one was interrupted.
    arrow->stopAllActions();
    arrow->resetAlignment();
    arrow->setVisible(isShown);
    // The two moves cancel out, 10 one way and 10 back within a second, so the arrow does not
    // drift however long it repeats.
    if (isShown)
        arrow->runAction(
            repeatForever(sequence({moveBy(BOB_SECONDS, {0, BOB_HEIGHT}), moveBy(BOB_SECONDS, {0, -BOB_HEIGHT})})));
}

void showCopperCost(Ptr<zel::Label> label, std::int64_t cost) {
    label->setText(cost);
    // Having exactly enough counts as enough: a cost of 500 with 500 copper keeps the normal
    // colour.
    label->setTextColor(cost > MainPlayData::get().copper ? "bad" : "text");
}

}  // namespace

void SkillView::bindAllEvents() {
    bindEvent(_ui.img_right.effect3.button1, &SkillView::onLevelUpClick);
    bindEvent(_ui.img_right.effect3.button2, &SkillView::onLevelUpAllClick);
    for (int slot = 1; slot <= countOf(_slots); ++slot) {
        bindEvent(nth(_slots, slot), [this, slot] {
            game().audio().playEffect("ui_xz");
            if (slot != _selectedSlot) selectSlot(slot);
        });
    }
}

void SkillView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RoleSkillRedDoc>(&SkillView::refreshRedDoc);
}

void SkillView::active() {
    CharacterController::get().setBgImg("jpg/charskill.jpg");
    // Forgetting the last click lets the first click after opening through at once.
    _lastClickTime.reset();
    refreshSkillView();
    selectSlot(1);
    refreshRedDoc();
}

// Undoes what the page started: the effects on the icons, the endless arrow movements and the
// background set in active().
void SkillView::deactive() {
    for (const auto& slot : _slots) {
        UIUtil::removeEffect(slot.skillicon, SKILL_UP_EFFECT);
        showSkillArrow(slot.up, false);
    }
    CharacterController::get().setBgImg(CharacterDefine::USUAL_BACKGROUND);
}

void SkillView::refreshSkillView() {
    for (int slot = 1; slot <= countOf(_slots); ++slot) {
        const auto& ui = nth(_slots, slot);
        const auto skill = skillInSlot(slot);
        ui->setVisible(static_cast<bool>(skill));
        if (!skill) continue;
        ui.skillicon->setPictureName(skillIconPath(*skill));
        // Level 0 means that the skill is not learned yet, so it is greyed and carries the lock.
        ui.skillicon->setGrayEnabled(skill->getLevel() == 0);
        ui.skillName->setText(skill->getName());
        ui.lock->setVisible(skill->getLevel() == 0);
        ui.level->setText(skill->getLevel());
        showSkillArrow(ui.up, CharacterController::get().ifSkillCanLevelUpInPos(slot));
    }
}

void SkillView::selectSlot(int slot) {
    _selectedSlot = slot;
    for (int each = 1; each <= countOf(_slots); ++each) nth(_slots, each).choose->setVisible(each == slot);
    refreshMessageView();
}

void SkillView::refreshMessageView() {
    const auto& ui = _ui.img_right;
    const auto skill = skillInSlot(_selectedSlot);
    ui->setVisible(static_cast<bool>(skill));
    if (!skill) return;
    const bool isLearned = skill->getLevel() > 0;
    ui.skillName->setText(skill->getName());
    ui.kind->setText(skillKindText(skill->getType()));
    ui.icon->setPictureName(skillIconPath(*skill));
    ui.levelCaption->setText(lang(isLearned ? text::SkillLevelCaption : text::SkillStateCaption));
    ui.level->setText(isLearned ? fmt::format("{}/{}", skill->getLevel(), skill->getMaxLv()) : lang(text::SkillLocked));
    ui.description->setText(skill->getDes());
    ui.description->setVisible(!isLearned);
    // An unlearned skill has no current effect, so its next description stands here, and the
    // second effect is hidden along with the buttons. A learned one shows the current effect here
    // and the next one below, until it reaches its highest level.
    ui.effect1->setText(isLearned ? skill->getDes() : skill->getNextDes());
    ui.effect2.text->setText(skill->getNextDes());
    ui.effect2->setVisible(isLearned && !skill->isAtMaxLevel());
    ui.effect3->setVisible(isLearned);

    _plan = CharacterController::getModel().getUpAllLevelCost();
    showCopperCost(ui.effect3.cost1, skill->getLevelUpCost());
    // A plan that costs 0 raises nothing. The price of the selected skill is shown in its place,
    // so the player sees the sum that may be lacking.
    showCopperCost(ui.effect3.cost2, _plan.cost != 0 ? _plan.cost : skill->getLevelUpCost());
}

void SkillView::refreshRedDoc() {
    UIUtil::setRedDocVisible(_ui.img_right.effect3.button2, CharacterController::get().ifSkillCanLevelUp());
}

void SkillView::palyLevelUpEffect(int skillId) {
    game().audio().playEffect("ui_jnsj");
    playEffectOn(skillId);
}

// Must be called before refreshMessageView draws the new levels, because that replaces _plan and
// with it the list of raised skills.
void SkillView::palyAllLevelUpEffect() {
    game().audio().playEffect("ui_jnsj");
    for (const int skillId : _plan.skillIds) playEffectOn(skillId);
}

void SkillView::playEffectOn(int skillId) {
    const auto slot = CharacterController::getModel().getIndexBySkillId(skillId);
    // A skill that has no slot on this page is passed over.
    if (!slot) return;
    const Ptr<zel::Widget> icon = nth(_slots, *slot).skillicon;
    UIUtil::addEffect(icon, SKILL_UP_EFFECT, {.offset = {{5, 5}}, .once = true, .remove = true});
    TipController::get().showLevelChange(icon, 1);
}

bool SkillView::acceptClick() {
    const double now = game().clock().steadySeconds();
    // A refused click does not renew the time, so steady clicking still gets one through whenever
    // the delay has passed. A click exactly at the delay is still refused.
    if (_lastClickTime && now - *_lastClickTime <= CharacterDefine::SKILL_UP_DELAY) return false;
    _lastClickTime = now;
    return true;
}

void SkillView::onLevelUpClick() {
    if (!acceptClick()) return;
    const auto skill = skillInSlot(_selectedSlot);
    const auto next = skill->getNextRow();
    const MainPlayData& player = MainPlayData::get();
    TipController& tips = TipController::get();
    // Has to come first: next is null when there is no further row, and the level check below
    // reads from it. The order of the checks also settles which reason is told when several apply,
    // with the player's level before the copper.
    if (skill->isAtMaxLevel() || !next) return tips.showMsgOnNode(lang(text::SkillAtHighestLevel));
    if (next->need_level > player.level) return tips.showMsgOnNode(lang(text::SkillNeedsPlayerLevel));
    if (skill->getLevelUpCost() > player.copper) return tellCopperIsShort();
    if (skill->getLevel() == 0) return tips.showMsgOnNode(lang(text::RoleSkillNotLearned));
    SkillController::get().requestSkillUp(skill->getId());
}

void SkillView::onLevelUpAllClick() {
    if (!acceptClick()) return;
    // The copper may have changed since the cost was shown.
    refreshMessageView();
    if (_plan.cost > 0) return SkillController::get().requestSkillUpAll();
    // The plan is empty from here on, and the rest just finds the reason to tell. Too little
    // copper for the selected skill comes first, then all skills being at their highest level, and
    // what remains is put down to the player's level.
    if (skillInSlot(_selectedSlot)->getLevelUpCost() > MainPlayData::get().copper) return tellCopperIsShort();
    // The last slot is no part of this.
    bool areAllHighest = true;
    // Slots count from 1, so stopping below SKILL_SLOTS leaves out the last: of six slots, 1 to 5
    // are looked at.
    for (int slot = 1; slot < CharacterDefine::SKILL_SLOTS; ++slot) areAllHighest &= skillInSlot(slot)->isAtMaxLevel();
    TipController::get().showMsgOnNode(lang(areAllHighest ? text::SkillAtHighestLevel : text::SkillNeedsPlayerLevel));
}

void SkillView::tellCopperIsShort() {
    namespace Source = BagDefine::Source;
    TipController::get().showMsgOnNode(lang(text::SkillCopperShort));
    TipController::get().showHowToBeRich(
        TipDefine::GoldType::FullSilver,
        {{lang(text::ExploreWayName), Source::EXPLORE, "PetDungeonView", FuncId::DayResearch},
         {lang(text::GuildDigChestName), Source::GUILD_DIG_CHEST, "GuildDigChestView", FuncId::Guild},
         {lang(text::GoldShopName), Source::SHOP_LY_BUY, "ShopView", FuncId::Shop_Gold},
         {lang(text::BindGoldShopName), Source::SHOP_BY_BUY, "ShopView", FuncId::Shop_BindGold}},
        COPPER_WAYS_AT);
}
