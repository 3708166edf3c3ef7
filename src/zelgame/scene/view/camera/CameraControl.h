// Decides which point of the scene is shown at the screen's centre: the main player, unless a story takes over.
#pragma once

#include <optional>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

class SceneView;

class CameraControl {
public:
    enum class Mode { Follow = 1, Manual, TrackMove };

    explicit CameraControl(SceneView& sceneView) : _sceneView(sceneView) {}

    Mode getCameraMode() const { return _mode; }
    void setCameraMode(Mode mode) { _mode = mode; }
    engine::Vec2 getCameraPos() const { return _position; }
    void setCameraPos(engine::Vec2 point);
    void addCameraPos(engine::Vec2 shift) { setCameraPos(_position + shift); }

    /// These glide at pixels a second, and then stay where they are.
    void moveTo(engine::Vec2 point, double speed, Callback<> onComplete = {});
    void moveToTarget(int aoiId, double speed, Callback<> onComplete = {});

    /// When the object goes, the camera returns to the main player.
    void followTarget(int aoiId);
    void followPlayer() { followTarget(NO_TARGET); }

    void update(double dt, bool force = false);

private:
    static constexpr int NO_TARGET = 0;

    void track(std::optional<engine::Vec2> point, int aoiId, double speed, Callback<> onComplete);
    void follow();
    void glide(double dt);
    std::optional<engine::Vec2> targetPosition() const;
    void completeTrack();
    void apply();

    SceneView& _sceneView;
    Mode _mode = Mode::Follow;
    engine::Vec2 _position;
    int _targetId = NO_TARGET;
    std::optional<engine::Vec2> _targetPoint;
    double _speed = 0;
    Callback<> _completeCallback;
    std::optional<engine::Vec2> _applied;
};
