/*
 * Carries the main player to the target position by a rush or a jump, and gives that move a
 * callback that decides how to go on. The point takes no notice of the player during a convoy, and
 * a player already in a jump state does not set it off.
 */
#include "zelgame/scene/scene_objects/JumpPointSo.h"

#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/task/TaskController.h"

namespace {
constexpr int JUMP_TYPE_RUSH = 1;
}

JumpPointSo::JumpPointSo(Shared<JumpPointVo> vo) : TriggerSo(vo, vo->getRadius()) {}

Ptr<JumpPointVo> JumpPointSo::getVo() const {
    return voAs<JumpPointVo>();
}

void JumpPointSo::createRenderObject(const SceneLayers& layers) {
    TriggerSo::createRenderObject(layers);
    // A point that is not shown gets no effect body, but the conditions below do not ask about
    // that, so it still carries the player.
    if (getVo()->getIsShow()) createEffectBody(getVo()->getConfig()->cid);
}

bool JumpPointSo::noticesPlayer() const {
    return !ConvoyController::get().isInConvoying();
}

bool JumpPointSo::canTrigger(const MainPlayerSo& player) const {
    return !player.isJumpClassfyState();
}

void JumpPointSo::trigger(MainPlayerSo& player) {
    const auto& row = *getVo()->getConfig();
    // Called by the move later on, so the flag is copied out of the row now. Going on with the
    // task comes before any path that is left: the player is forced to idle first and the task
    // then starts it afresh.
    const auto goOn = [&player, resumesTask = row.autoTask == 1] {
        if (resumesTask) {
            player.doForceIdle();
            TaskController::get().checkAutoDoTask();
        } else if (player.getMovePath().empty()) {
            // Steered here by the stick, the player has no path to go on with.
            player.doIdle();
        } else {
            player.continuePrePath();
        }
    };
    if (row.jumpType == JUMP_TYPE_RUSH) {
        player.doRush(getVo()->getTargetPos(), {player, goOn});
    } else {
        player.doJump(getVo()->getTargetPos(), false, {player, goOn}, true);
    }
}
