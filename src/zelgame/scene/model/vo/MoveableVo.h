// A thing that moves, and keeps the grid told of it.
#pragma once

#include "zelgame/scene/model/vo/ObjectVo.h"

class MoveableVo : public ObjectVo {
public:
    /// The grid hears of a move once it is this many pixels along either axis.
    static constexpr float UpdateRange = 8;

    bool isAoiPosStale() const;
    void update();

    /// In pixels a second.
    int getSpeed() const { return _speed; }
    void setSpeed(int speed) { change<ObjectEvent::MoveDataChange>(_speed, speed); }
    int getMoveRate() const { return _moveRate; }
    void setMoveRate(int rate) { change<ObjectEvent::MoveDataChange>(_moveRate, rate); }

protected:
    int _speed = 0;
    int _moveRate = 1;
    engine::Vec2 _lastPosition;
};
