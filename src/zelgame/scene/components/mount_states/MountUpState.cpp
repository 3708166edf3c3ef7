/*
 * Plays the mounting leap and settles the rider in the saddle. The fade takes out the mount's
 * standing look and brings in the ridden one; placeRider then positions the render parts with the
 * stand height that MountState took from planLeap.
 */
#include "zelgame/scene/components/mount_states/MountUpState.h"

#include <cmath>

#include "core/base/EventBus.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/components/MountStatesComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

MountState::Leap MountUpState::planLeap() const {
    constexpr double APEX = 180;
    return {.standHeight = static_cast<double>(_so.getVo().as<PlayerVo>()->getRideUpHeight()), .apex = APEX};
}

void MountUpState::fadeStep(double progress) {
    // Out in the first half of the jump, and in again in the second.
    constexpr double HALF = 0.5;
    // Progress 0.25 gives 0.5, 0.5 gives 0 and 0.75 gives 0.5 again, so the parts below are
    // swapped around the point where the mount is invisible.
    setMountOpacity(std::abs(progress - HALF) / HALF);
    if (progress < HALF) return;
    const auto ro = _so.getRo();
    for (const Parts part : {Parts::HorseBack, Parts::HorseFront}) ro->setPartVisible(part, true);
    for (const Parts part : {Parts::HorseStand, Parts::HorseStandFront, Parts::ShadowBody}) {
        ro->setPartVisible(part, false);
    }
}

void MountUpState::onShownAtRest() {
    placeRider();
    _so.playMountPartStateAnimation(_so.isMoveState());
}

// Runs after a landing and also each time a render object is created at rest, so listeners may
// hear of Up more than once.
void MountUpState::changeStateCompelete() {
    _states.stateChangeComplete.emit(MountStates::Up);
    if (_so.isMainPlayerType()) fireGlobalEvent(Event::MountUpEnd{});
    _so.updateCheckRect();
    _so.checkChangeSwordLight();
    placeRider();
}

void MountUpState::placeRider() {
    _so.updateRenderPartPositionByMount({.standHeight = getStandHeight(),
                                         .wingY = StateConsts::WingOffsetY_RideUp,
                                         .titleY = StateConsts::TitleOffsetY_RideUp,
                                         .buffY = StateConsts::BuffOffsetY_RideUp});
}
