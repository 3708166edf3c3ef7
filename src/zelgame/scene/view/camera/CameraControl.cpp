/*
 * Keeps one scene point and moves it once per `update`, according to the mode. The orders only
 * store a mode and a target, so nothing shifts until the next `update`. When the point differs
 * from the one last applied, it is converted to a map position and handed to the scene view.
 */
#include "zelgame/scene/view/camera/CameraControl.h"

#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/utils/SceneUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr float GLIDE_ARRIVAL_DISTANCE = 0.1F;

}  // namespace

void CameraControl::setCameraPos(engine::Vec2 point) {
    _mode = Mode::Manual;
    _position = point;
}

void CameraControl::moveTo(engine::Vec2 point, double speed, Callback<> onComplete) {
    track(point, NO_TARGET, speed, std::move(onComplete));
}

// The empty braces mean no fixed point, not (0, 0), so the glide looks up the object's position
// anew each frame.
void CameraControl::moveToTarget(int aoiId, double speed, Callback<> onComplete) {
    track({}, aoiId, speed, std::move(onComplete));
}

void CameraControl::track(std::optional<engine::Vec2> point, int aoiId, double speed, Callback<> onComplete) {
    _mode = Mode::TrackMove;
    _targetPoint = point;
    _targetId = aoiId;
    _speed = speed;
    _completeCallback = std::move(onComplete);
}

void CameraControl::followTarget(int aoiId) {
    _mode = Mode::Follow;
    _targetId = aoiId;
    _targetPoint.reset();
}

void CameraControl::update(double dt, bool force) {
    if (_mode == Mode::Follow) {
        follow();
    } else if (_mode == Mode::TrackMove) {
        glide(dt);
    }
    // Checked after the glide, so a point set by its completion is applied in the same frame.
    if (force || _applied != _position) apply();
}

std::optional<engine::Vec2> CameraControl::targetPosition() const {
    const auto target = _targetId != NO_TARGET ? _sceneView.sceneModel().getObjectByAoiID(_targetId) : nullptr;
    return target ? std::optional(target->getPosition()) : std::nullopt;
}

void CameraControl::follow() {
    if (const auto point = targetPosition()) {
        _position = *point;
        return;
    }
    // Forgetting the id makes the return to the main player lasting, even if the object reappears.
    // Without a main player the point stays put.
    _targetId = NO_TARGET;
    if (const auto player = _sceneView.sceneModel().getMainPlayer()) _position = player->getPosition();
}

void CameraControl::glide(double dt) {
    const auto target = _targetPoint ? _targetPoint : targetPosition();
    // A vanished target counts as distance 0, so the glide ends where it is and its completion
    // still runs.
    const float distance = target ? target->distance(_position) : 0;
    if (distance < GLIDE_ARRIVAL_DISTANCE) return completeTrack();

    // At speed 400 and a `dt` of 0.25 the step is 100: a distance of 250 shrinks to 150, then 50,
    // and the third update lands exactly on the target.
    const auto step = static_cast<float>(_speed * dt);
    if (distance > step) {
        _position += (*target - _position).normalized() * step;
    } else {
        _position = *target;
        completeTrack();
    }
}

void CameraControl::completeTrack() {
    // The mode changes first, so that the completion can give the camera its next order.
    _mode = Mode::Manual;
    _completeCallback.take()();
}

void CameraControl::apply() {
    const auto scene = _sceneView.sceneModel().getSceneInfo();
    // Returning before `_applied` is set leaves the point pending, so a later update tries again.
    if (!scene) return;
    _applied = _position;
    _sceneView.setSceneCameraPos(SceneUtil::changeRolePositionToMapPostiton(*scene, _position));
}
