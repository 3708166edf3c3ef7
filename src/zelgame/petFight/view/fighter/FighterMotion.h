// A fighter's way across the fight area towards a point, one frame at a time, with the after-images of a walk.
#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

class PFBaseVo;

class FighterMotion {
public:
    explicit FighterMotion(PFBaseVo& vo) : _vo(vo) {}

    /// At the value object's current speed; the arrival is called on the frame that reaches the point.
    void moveTo(engine::Vec2 point, Callback<> onArrival);
    bool isMoving() const { return _isMoving; }
    void stop() { _isMoving = false; }
    /// Moves the value object; `leaveImage` is asked for an after-image every 100 units of a walk.
    void update(double seconds, const Callback<>& leaveImage);

private:
    PFBaseVo& _vo;
    bool _isMoving = false;
    engine::Vec2 _target;
    engine::Vec2 _vector;
    float _total = 0;
    float _remaining = 0;
    float _sinceImage = 0;
    Callback<> _onArrival;
};
