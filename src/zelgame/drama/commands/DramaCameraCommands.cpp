// The commands that steer the scene's camera.
#include "platform/base/Log.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/view/camera/CameraControl.h"

namespace {

using Mode = CameraControl::Mode;

// Relative points count from where the camera is now, not from the player: a camera at (800, 600)
// with 100 and -50 is sent to (900, 550).
engine::Vec2 cameraTarget(const CameraControl& camera, int x, int y, int relative) {
    const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    return relative ? camera.getCameraPos() + point : point;
}

/// Waits until the camera has arrived, testing at once and then every tenth of a second.
void waitForCamera(DramaCall& call) {
    // The camera is fetched anew at each test instead of being captured, so no pointer has to stay
    // valid between tests. A camera that has gone ends the wait, as does any mode other than
    // TrackMove.
    call.waitFor(DramaAPI::waitUntil([] {
        const auto camera = SceneController::getCameraControl();
        return !camera || camera->getCameraMode() != Mode::TrackMove;
    }));
}

/// A travel at no speed would never arrive, and the group would wait for ever.
bool isDroppedSpeed(const DramaCall& call, int speed) {
    // Writes the warning itself, so that callers need only return when the answer is true.
    if (speed > 0) return false;
    log_warn("drama {}: {} at speed {} is dropped", call.group.getID(), call.cmd.act, speed);
    return true;
}

void cameraGoto(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    if (const auto camera = SceneController::getCameraControl())
        camera->setCameraPos(cameraTarget(*camera, c.param_1, c.param_2, c.param_3));
}

// Reads the actor's position once. If the actor walks on, the camera stays behind, unlike with
// cameraFollow.
void cameraGotoN(DramaCall& call) {
    const auto camera = SceneController::getCameraControl();
    const auto actor = DramaAPI::resolveActor(call.cmd.name_1);
    if (camera && actor) camera->setCameraPos(actor->getPosition());
}

void cameraMove(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    const auto camera = SceneController::getCameraControl();
    // The camera is tested first, both because the next line dereferences it and so that a scene
    // without one logs no warning about speed.
    if (!camera || isDroppedSpeed(call, c.param_4)) return;
    camera->moveTo(cameraTarget(*camera, c.param_1, c.param_2, c.param_3), c.param_4);
    // Has to follow moveTo: the first test runs at once and would end the wait if the travel had
    // not yet begun.
    waitForCamera(call);
}

// The target is an actor, so no coordinates are needed and the speed moves up to param_1, where
// cameraMove has its x.
void cameraMoveN(DramaCall& call) {
    const auto camera = SceneController::getCameraControl();
    const auto actor = DramaAPI::resolveActor(call.cmd.name_1);
    if (!camera || !actor || isDroppedSpeed(call, call.cmd.param_1)) return;
    camera->moveToTarget(actor->getAoiID(), call.cmd.param_1);
    waitForCamera(call);
}

// Sets up the following and returns without a wait. The command cameraToPlayer turns the camera
// back to the player.
void cameraFollow(DramaCall& call) {
    const auto camera = SceneController::getCameraControl();
    const auto actor = DramaAPI::resolveActor(call.cmd.name_1);
    if (camera && actor) camera->followTarget(actor->getAoiID());
}

void cameraToPlayer(DramaCall&) {
    if (const auto camera = SceneController::getCameraControl()) camera->followPlayer();
}

}  // namespace

void DramaAPI::addCameraCommands(Table& table) {
    table.insert({{"cameraGoto", cameraGoto},
                  {"cameraGotoN", cameraGotoN},
                  {"cameraMove", cameraMove},
                  {"cameraMoveN", cameraMoveN},
                  {"cameraFollow", cameraFollow},
                  {"cameraToPlayer", cameraToPlayer}});
}
