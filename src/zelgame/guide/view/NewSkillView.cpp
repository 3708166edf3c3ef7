#include "zelgame/guide/view/NewSkillView.h"

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/skill.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

constexpr double FLIGHT_DELAY = 2;

}  // namespace

void NewSkillView::bindAllEvents() {
    bindEvent(_ui.bg, &NewSkillView::onClickBg);
}

void NewSkillView::active(int skillId) {
    _skillId = skillId;
    updateSkillInfo();
    _ui.grayBack->setVisible(true);
    _ui.bg->setSwallowTouches(true);
    HudController::get().showSkillMenu();
    _pending = game().timer().delayCallback(FLIGHT_DELAY, {whileOpen(), [this] { delayCallback(); }});
    if (skillId == GuideDefine::XPSKillID) GuideController::get().stopRunTask();
}

void NewSkillView::updateSkillInfo() {
    const auto skill = ConfigManager::getSkill(_skillId);
    if (!skill) return;
    _ui.grayBack.skillName->setText(skill->name);
    _ui.grayBack.skillDes->setText(fmt::format("<text align='center'>{}</text>", skill->skill_short_des));
    _ui.grayBack.skillIcon->setPictureName(fmt::format("icons/skills/{}.png", _skillId));
}

void NewSkillView::delayCallback() {
    _pending = 0;
    onClickBg();
}

void NewSkillView::onClickBg() {
    if (!_ui.grayBack->isVisible()) return;
    _ui.grayBack->setVisible(false);
    showNewSkillEffect();
}

void NewSkillView::showNewSkillEffect() {
    const auto skill = ConfigManager::getSkill(_skillId);
    const int pos = skill ? skill->pos : 0;
    const auto slot = pos ? HudController::get().getSkillNodoByPos(pos) : nullptr;
    if (!slot) {
        // Nothing to fly to: the slot is still filled, or the HUD would go without the skill.
        if (pos) HudController::get().updateSkill(pos);
        endStep();
        return close();
    }
    _ui.bg->setSwallowTouches(false);
    PropItem::moveTo(_ui.grayBack.skillIcon, slot, {whileOpen(), [this, slot, pos] { onLanded(slot, pos); }});
}

void NewSkillView::onLanded(Ptr<zel::Widget> slot, int pos) {
    const auto layer = game().scene().uiEffectLayer.get();
    const Shared<zel::Widget> copy = slot->clone();
    copy->setName("tempTargetskill");
    // Only a light over the slot: taps go through to the slot and the windows that stand there.
    copy->setTouchEnabled(false);
    layer->addChild(copy);
    copy->setDerivedPosition(slot->getDerivedRect().center());
    endStep();
    const bool isMan = MainPlayData::get().sex == GameConsts::SEX_MAN;
    _landing = copy.get();
    const int skillId = _skillId;
    UIUtil::addEffectRo(copy, isMan ? GuideDefine::MaleSkillID : GuideDefine::FamaleSkillID,
                        {.once = true, .remove = true, .onDone = {whileOpen(), [this, skillId] {
                                                                      if (const auto done = _landing.get())
                                                                          done->destroy();
                                                                      if (skillId == GuideDefine::XPSKillID)
                                                                          fireGlobalEvent(Event::ShowSKill5Guide{});
                                                                      close();
                                                                  }}});
    HudController::get().updateSkill(pos);
}

void NewSkillView::endStep() {
    // A skill learnt with the level that another show brought (the starter dress) leaves that show's guide to run on:
    // ended here, it was lost for good, and the task it held went on under its card.
    if (GuideController::get().isAnyGuideUnderWay()) return;
    const auto player = SceneController::getMainPlayerSo();
    if (player && player->isIdleState()) return fireGlobalEvent(Event::GuideOneStepEnd{});
    GuideController::get().setCurGuideStep(0, 0);
    GuideController::get().setGuideState(false);
}

void NewSkillView::deactive() {
    if (const auto light = _landing.get()) light->destroy();
    _skillId = 0;
    if (_pending) game().timer().stopDelayCallback(std::exchange(_pending, 0));
    // Opened again from here, the window stays open for the skill learnt next.
    GuideController::get().onNewSkillShown();
}
