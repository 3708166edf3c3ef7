/*
 * Plays the dismount: the rider leaps off while the mount fades away. MountState drives the steps
 * and asks planLeap for the curve, fadeStep for the mount's look and changeStateCompelete to put
 * the parts back.
 */
#include "zelgame/scene/components/mount_states/MountDownState.h"

#include "zelgame/scene/components/MountStatesComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

// Entering Down from Down needs no leap. With a ride height of 50 the leap ends at -50.
MountState::Leap MountDownState::planLeap() const {
    constexpr double APEX = 160;
    // The jump starts in the saddle, so the ground lies below its start.
    return {.apex = APEX,
            .endHeight = -static_cast<double>(_so.getVo().as<PlayerVo>()->getRideUpHeight()),
            .isSkipped = _states.getPreStateID() == MountStates::Down};
}

void MountDownState::fadeStep(double progress) {
    constexpr double FADING_SHARE = 0.6;
    // At progress 0.3 the opacity is 1 - 0.3 / 0.6 = 0.5; from 0.6 on the mount's parts are hidden
    // altogether.
    if (progress < FADING_SHARE) return setMountOpacity(1 - progress / FADING_SHARE);
    const auto ro = _so.getRo();
    for (const Parts part : {Parts::HorseBack, Parts::HorseFront, Parts::HorseStand, Parts::HorseStandFront}) {
        ro->setPartVisible(part, false);
    }
    ro->setPartVisible(Parts::ShadowBody, !_so.getIsInSwimArea());
}

void MountDownState::onLanded() {
    _so.showSwimAreaJumpEffect();
}

void MountDownState::changeStateCompelete() {
    _states.stateChangeComplete.emit(MountStates::Down);
    _so.updateRenderPartPositionByMount({});
    _so.updateCheckRect();
}
