/*
 * Turns touches into highlights, targets and attack orders, and answers whether the player may see
 * an actor. A scene object passes its touch to followTap first and, on true, calls one of the two
 * attack functions. These ask TargetController for leave and send their orders through
 * SceneController.
 */
#include "zelgame/scene/scene_objects/TapUtil.h"

#include "core/base/EventBus.h"
#include "core/base/Shader.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace TapUtil {

bool followTap(const BaseSo& so, const Event::TouchEvent& event, Parts part, bool takesTaps) {
    // Moves are dropped, so a highlight stays while the finger slides.
    if (!so.getRo() || event.etype == Event::Touch_moved) return false;
    if (const auto body = so.getRo()->getParts(part)) {
        const bool isPressed = takesTaps && event.etype == Event::Touch_began;
        // Every event but a press clears the highlight, and so does a press on an object that
        // takes no taps.
        body->setEffect(isPressed ? Shader::SHADER_EFFECT_TYPE_HIGHLIGHT : Shader::SHADER_EFFECT_TYPE_NONE);
    }
    return takesTaps && event.etype == Event::Touch_ended;
}

void attackOrSelect(const ActorSo& actor) {
    // Read before the target changes. With target 5, a first tap on actor 7 gives true; if 7
    // cannot be attacked it becomes the target, and the next tap gives false.
    const bool isNewTarget = MainPlayerStateUtil::getPlayerTargetId() != actor.getId();
    if (TargetController::checkIsTargetCanAttack(&actor, isNewTarget)) {
        tellSteered();
        SceneController::get().playerClickAttack(actor.getId());
    } else {
        SceneController::get().setMainPlayerTargetId(actor.getId());
    }
}

void selectAndAttack(const ActorSo& actor) {
    // Unlike attackOrSelect, a monster that cannot be attacked does not become the target either.
    if (!TargetController::checkIsTargetCanAttack(&actor, true)) return;
    SceneController::get().setMainPlayerTargetId(actor.getId());
    if (OnHookController::get().getIsAutoBattle()) return;
    tellSteered();
    SceneController::get().playerClickAttack(actor.getId());
}

void tellSteered() {
    fireGlobalEvent(Event::MainPlayerSteered{});
}

bool isExposed(const ActorSo& actor) {
    return !actor.isCloakingState() && (!actor.getIsInHideArea() || MainPlayerStateUtil::getPlayerIsInHideArea());
}

bool isShownToPlayer(const ActorSo& actor) {
    if (actor.isMainPlayerType()) return true;
    // This goes by the actor's own visible flags, where isExposed goes by the player's place and
    // lets no cloak through.
    if (actor.getIsInHideArea() && !actor.getIsInHideVisible()) return false;
    if (actor.isCloakingState() && !actor.getIsCloakingVisible()) return false;
    const bool isScreened = MapTypeUtil::isInAreaWarMap() && AreaWarController::getModel().getScreen() &&
                            actor.getVo()->getCamp() == AreaWarController::get().getMainPlayerCamp();
    return !isScreened;
}

}  // namespace TapUtil
