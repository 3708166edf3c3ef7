// An actor's facing, which turns one step at a time, and the drawing that shows it.
#pragma once

#include "core/utils/Directions.h"
#include "platform/base/Signal.h"
#include "platform/engine/math/Geometry.h"

class ActorSo;

class DirectionComponent {
public:
    explicit DirectionComponent(ActorSo& so) : _so(so) {}

    Signal<Directions> directionChanged;

    /// Monsters, the main pet and those who fight on foot always turn at once.
    void setState(Directions direction, bool direct = false);
    /// One tick of a turn.
    void onUpdate();

    Directions getDir() const { return _direction; }
    /// Only five directions are drawn: the left ones mirror their right twins.
    Directions getViewDir() const;
    bool getViewFlipX() const { return _canFlipX && getViewDir() != _direction; }
    bool getCanFlipX() const { return _canFlipX; }
    void setCanFlipX(bool canFlip) { _canFlipX = canFlip; }
    void setLock(bool isLocked) { _isLocked = isLocked; }
    engine::Vec2 getDirectionVector(double length = 1) const;

private:
    void changeAtOnce(Directions direction);

    ActorSo& _so;
    Directions _direction = Directions::RightDown;
    Directions _targetDirection = Directions::RightDown;
    int _ticks = 0;
    bool _canFlipX = true;
    bool _isLocked = false;
};
