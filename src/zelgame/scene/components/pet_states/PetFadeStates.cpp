/*
 * Fades a pet out and back in by counting seconds down in each update and turning what is left
 * into a share of full opacity. Both states write that opacity to the render object's node and set
 * it back to full on leaving, so the next state does not start with a half-faded pet.
 */
#include "zelgame/scene/components/pet_states/PetFadeStates.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "zelgame/scene/components/BasePetAIComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr double FADE_OUT_TIME = 0.3;
constexpr double FADE_IN_TIME = 0.4;
constexpr double DEFAULT_SLEEP_TIME = 0.5;

/// From 0, unseen, to 1.
void setPetOpacity(const BasePetSo& pet, double share) {
    if (const auto ro = pet.getRo()) ro->getNode()->setOpacity(toInt(engine::OPAQUE * std::clamp(share, 0.0, 1.0)));
}

}  // namespace

void PetFlyHideState::onEnter(const PetStateArgs&) {
    _so.doForceIdle();
    _remainderTime = FADE_OUT_TIME;
    SceneView::instance()->showSceneEffectAnimation(BasePetSo::VANISH_EFFECT_ID, _so.getPosition(), true);
}

void PetFlyHideState::onUpdate(double dt) {
    _remainderTime -= dt;
    // With 0.15 of the 0.3 seconds left the share is 0.5. Below zero the clamp holds it at 0,
    // which keeps the pet unseen however long the state lasts.
    setPetOpacity(_so, _remainderTime / FADE_OUT_TIME);
}

void PetFlyHideState::onLeave(PetAIStates) {
    setPetOpacity(_so, 1);
}

void PetFlyShowState::onEnter(const PetStateArgs& args) {
    _showedEffect = false;
    _so.doForceIdle();
    _sleepTime = args.time.value_or(DEFAULT_SLEEP_TIME);
    _remainderTime = FADE_IN_TIME;
    setPetOpacity(_so, 0);
}

void PetFlyShowState::onUpdate(double dt) {
    _sleepTime -= dt;
    if (_sleepTime > 0) return setPetOpacity(_so, 0);
    // The update that ends the wait already counts its whole dt towards the fade.
    _remainderTime -= dt;
    if (_remainderTime <= 0) return _ai.doFollow();

    setPetOpacity(_so, 1 - _remainderTime / FADE_IN_TIME);
    if (!std::exchange(_showedEffect, true)) {
        SceneView::instance()->showSceneEffectAnimation(BasePetSo::APPEAR_EFFECT_ID, _so.getPosition(), true);
    }
}

void PetFlyShowState::onLeave(PetAIStates) {
    setPetOpacity(_so, 1);
    _so.refreshCloakingState();
}
