/*
 * Runs the XP call from opening to farewell. onEnter opens the stage, puts the player's target and
 * auto-battle aside, poses the player and creates the hidden figures; timers then reveal them and
 * end the show. finishEnterAnimation hands control back, after which onUpdate sends the figures to
 * attack until the waves are used up or the player dies. onLeave sends the end message and lets
 * the figures vanish one by one. Figures are held weakly, so they are checked before use.
 */
#include "zelgame/scene/components/parallel_states/XPPetCallState.h"

#include <limits>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/parallel_states/XPCallPlan.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/skill/model/SkillModel.h"

namespace {

// Seconds from the start of the call.
constexpr double PetAppearTime = 0.6;
constexpr double PetShownTime = 0.8;
constexpr double EnterAnimationTime = 1.4;
// Later than EnterAnimationTime, so that the show is normally over before the first wave.
constexpr double FIRST_WAVE_TIME = 1.5;

/// Between the departures of two figures.
constexpr double FAREWELL_INTERVAL = 0.2;
constexpr int MAN_POSE_EFFECT_ID = 30020;
constexpr int WOMAN_POSE_EFFECT_ID = 30120;
constexpr float POSE_EFFECT_SCALE = 2;

struct FittedPet {
    int slot;
    Ptr<const PetInfoVo> info;
};

std::vector<FittedPet> getDynamicPetsInfo() {
    const PetModel& pets = PetController::getModel();
    std::vector<FittedPet> fitted;
    for (const auto& [slot, petId] : pets.getPetCombineList()) {
        const Ptr<const PetInfoVo> info = pets.getPetInfo(petId);
        // Slots from 1 to 6 fit in the last digit of the figure ids that addDynamicPets makes.
        if (info && slot >= 1 && slot <= XPCallPlan::PetTotalCount) fitted.push_back({slot, info});
    }
    return fitted;
}

void after(double seconds, TimerManager::Call call) {
    game().timerManager().delayToTime(std::move(call), seconds);
}

void keepLoaded(const Shared<EffectAnimationRo>& effect) {
    if (effect) effect->setReservedForRemove(true);
}

}  // namespace

void XPPetCallState::onEnter() {
    ++_triggerCount;
    _attackTime = FIRST_WAVE_TIME;
    _attackCount = SceneController::getModel().getSceneInfo()->getSceneConfig()->xp_count;
    SkillController::getModel().setSkillCd(BattleConsts::SKILL_XP_ID);
    SceneController::sendXPBattleStart(BattleConsts::SKILL_XP_ID);

    showEnterAnimation();
    playMasterAnimation();
    addDynamicPets();
}

void XPPetCallState::showEnterAnimation() {
    const auto openingBlow = [this] {
        _stage.shrinkCircle();
        SceneController::sendXPFullScreenDamage();
    };
    // Starts at 1.4 - 0.3 = 1.1 s, so the circle is due to finish shrinking just as
    // finishEnterAnimation closes the stage.
    after(EnterAnimationTime - XPCallStage::FadeOutAnimationTime, {this, openingBlow});
    after(EnterAnimationTime, {this, &XPPetCallState::finishEnterAnimation});
    _stage.open();
}

void XPPetCallState::playMasterAnimation() {
    _so.appearance().switchToTopMostParent();
    _so.setAllBuffVisible(false);
    // Read before stopOnHook, as the target is before doForceIdle: resumeWhatWasPutAside needs the
    // values from before the show.
    _storeAutoBattle = OnHookController::get().getAutoBattle();
    if (_storeAutoBattle) OnHookController::get().stopOnHook();
    _storeTargetId = _so.getTargetID();
    _so.doForceIdle();

    const auto strike = [this] { _so.playBodyPartStateAnimation(Actions::Atk5, false, {}, true); };
    _so.playBodyPartStateAnimation(Actions::SkillStart1, false, {this, strike}, true);
    if (!_so.getRo()) return;
    const bool isWoman = _so.getVo()->getSex() == GameConsts::SEX_WOMAN;
    const auto glow =
        _so.getRo()->playTempEffect(isWoman ? WOMAN_POSE_EFFECT_ID : MAN_POSE_EFFECT_ID,
                                    {.target = Parts::SpecialFront, .position = {0, _so.getMountStandHeight()}});
    if (glow) glow->setScale(POSE_EFFECT_SCALE);
}

void XPPetCallState::addDynamicPets() {
    const std::vector<FittedPet> fitted = getDynamicPetsInfo();
    const MainPlayData& player = MainPlayData::get();
    for (int index = 0; index < countOf(fitted); ++index) {
        const auto& [slot, pet] = fitted.at(index);
        const DynamicPetLook look{.petId = pet->getId(),
                                  .petTid = pet->getType(),
                                  .ownerId = player.playerId,
                                  .ownerName = player.playerName,
                                  .dress = pet->getDress(),
                                  .petName = pet->getName(),
                                  .color = pet->getQuality(),
                                  .isTopMost = true};
        // The place depends on the index among the fitted pets, not on the slot: two pets in slots
        // 2 and 5 stand 240 to the left and 240 to the right.
        const engine::Vec2 point = _so.getPosition() + XPCallPlan::ringOffset(index, countOf(fitted));
        // In the second call slot 3 gets the id 2 * 10 + 3 = 23, which differs from the 13 of the
        // first call, whose figure may still be waiting to vanish.
        const auto figure =
            SceneController::get().createDynamicPet(std::to_string(_triggerCount * 10 + slot), point, look);
        if (!figure) continue;
        _pets.emplace_back(figure);
        showOnePetAnimation(*figure);
    }
    _stage.showCircle(_so.getPosition());
}

void XPPetCallState::showOnePetAnimation(DynamicPetSo& figure) {
    const auto flash = [&figure] {
        keepLoaded(SceneView::instance()->showTopMostSceneEffect(BasePetSo::APPEAR_EFFECT_ID, figure.getPosition()));
    };
    figure.setVisible(false);
    // The flash at 0.6 s leads in the figure, which is shown at 0.8 s. The figure owns both calls,
    // not this state, so dropCallbacks in onLeave is not what ends them.
    after(PetAppearTime, {figure, flash});
    after(PetShownTime, {figure, [&figure] { figure.setVisible(true); }});
}

void XPPetCallState::finishEnterAnimation() {
    // Reached from the timer and from onUpdate; whichever comes second finds the stage closed and
    // does nothing.
    if (!_stage.isOpen()) return;
    _stage.close();
    for (const auto& figure : _pets) {
        if (!figure) continue;
        figure->switchToNormalParent();
        figure->startToFollow();
    }
    _so.appearance().switchToNormalParent();
    _so.setAllBuffVisible(true);
    // There and back, so that the mount starts its standing action anew.
    _so.playMountPartStateAnimation(true);
    _so.playMountPartStateAnimation(false);

    resumeWhatWasPutAside();
}

void XPPetCallState::resumeWhatWasPutAside() {
    // Taken and cleared at once, so nothing stale is left for a later call, even on the early
    // return below.
    const std::string targetId = std::exchange(_storeTargetId, {});
    const bool wasAutoBattle = std::exchange(_storeAutoBattle, false);
    // A fall during the show ended the fight and the auto-battle for good.
    if (_so.isDiedState()) return;
    // A target that died or left meanwhile is neither chosen again nor struck at.
    if (const auto target = SceneController::getActorSo(targetId); target && !target->isDiedState()) {
        _so.setTargetID(targetId);
        SceneController::get().playerClickAttack(targetId);
    }
    if (wasAutoBattle) {
        OnHookController::get().startOnHook();
        fireGlobalEvent(Event::UseXpSkillEffectEnd{});
    }
}

void XPPetCallState::onUpdate(double dt) {
    // With 3 waves, they start at about 1.5 s and then one and two intervals later; the state ends
    // a further interval after the last. Each wait begins at the full interval, without the
    // overshoot of the previous one.
    _attackTime -= dt;
    if (_attackTime > 0) return;
    // After one long frame the first wave may be due before the show's timer has run.
    finishEnterAnimation();
    if (_attackCount <= 0 || _so.isDiedState()) return _states.stopByState(*this);
    --_attackCount;
    _attackTime = BattleConsts::SKILL_XP_ATTACK_INTERVAL;
    petsAttack();
}

void XPPetCallState::petsAttack() {
    // Must precede chooseTargets, which deals one id per entry of _pets or none; the loop below
    // pairs the two lists by index.
    std::erase_if(_pets, [](const auto& figure) { return !figure; });
    if (_pets.empty()) return;
    const std::vector<std::string> targetIds = chooseTargets();
    std::vector<XPPetTargets> attacks;
    for (std::size_t index = 0; index < targetIds.size(); ++index) {
        DynamicPetSo& figure = *_pets.at(index);
        figure.attackOnce(SceneController::getActorSo(targetIds[index]));
        attacks.push_back({figure.getId(), {targetIds[index]}});
    }
    if (!attacks.empty()) SceneController::sendXPBattle(BattleConsts::SKILL_XP_ID, attacks);
}

std::vector<std::string> XPPetCallState::chooseTargets() const {
    // A targeted player or boss draws all figures; otherwise they are spread over the skill's
    // target list.
    if (const auto target = _so.getTarget(); target && (target->isPlayerType() || target->isBossMonsterType())) {
        return std::vector<std::string>(_pets.size(), target->getId());
    }
    std::vector<XPCallPlan::Candidate> candidates;
    for (const std::string& id : TargetController::getTargetList(BattleConsts::SKILL_XP_ID, &_so).targets) {
        const auto actor = SceneController::getActorSo(id);
        // An id without an actor counts as infinitely far, so it is never moved ahead as a near
        // one.
        candidates.push_back(
            {id, actor ? actor->getPosition().distance(_so.getPosition()) : std::numeric_limits<double>::infinity()});
    }
    // With two figures and A at 100, B at 500 and C at 200, the near ones go to the front in turn,
    // giving C, A, B, and the figures take C and A.
    return XPCallPlan::dealTargets(candidates, countOf(_pets));
}

// Callbacks are dropped first, so that the opening blow cannot be sent by a state already left.
void XPPetCallState::onLeave() {
    // The show is still up only when the player is being destroyed.
    dropCallbacks();
    _stage.close();
    SceneController::sendXPBattleEnd();
    removeAllDynamicPets();
}

void XPPetCallState::removeAllDynamicPets() {
    double delay = 0;
    // The list is emptied at once, while the figures live on until their turns: three of them
    // vanish after 0.2, 0.4 and 0.6 s. One that is already gone takes up no turn.
    for (const auto& pet : std::exchange(_pets, {})) {
        if (!pet) continue;
        DynamicPetSo& figure = *pet;
        const auto vanish = [&figure] {
            SceneController& scene = SceneController::get();
            keepLoaded(scene.showSceneEffectAnimation(BasePetSo::VANISH_EFFECT_ID, figure.getPosition(), true));
            scene.removeDynamicPet(figure.getVo()->getDynamicStrId());
        };
        delay += FAREWELL_INTERVAL;
        after(delay, {figure, vanish});
    }
}
