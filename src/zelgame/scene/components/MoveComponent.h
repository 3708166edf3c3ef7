// Moves an actor along a straight line, and reports the moves of the main player and its pet to the server.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class ActorSo;

struct MoveOrder {
    MoveType moveType = MoveType::Move;
    engine::Vec2 target{};
    /// Pixels a second; the actor's own speed when absent.
    std::optional<double> speed{};
    Callback<> onComplete{};
    /// Only the main player and the main pet ever report.
    bool sync = false;
    bool faceBack = false;
    /// Reports the steps but not the path.
    bool noPathSync = false;
    double arcHeight = 0;
};

class MoveComponent {
public:
    explicit MoveComponent(ActorSo& so) : _so(so) {}

    /// A move has started, or has ended.
    Signal<> onMoveChanged;

    /// Replaces a running move, whose completion is dropped.
    void moveTo(MoveOrder order);
    /// Ends the move without its completion.
    void stop();
    /// Ends the move without its completion where the actor stands, and tells the server and the others there that
    /// it ends there.
    void stopHere();
    bool isMoving() const { return _isMoving; }
    /// How far the move takes the actor in that time.
    double strideIn(double dt) const { return _isMoving ? _speed * dt : 0; }
    void update(double dt);
    /// A move at the actor's own speed takes the new one.
    void updateSpeed();

    bool needSyn() const;
    void sendMovePathCMD(const std::string& targetId) const;
    void sendMoveStepCMD(engine::Vec2 point) const;

private:
    void advance(double step, double dt);
    void arrive();
    void complete();
    void reportProgress();
    void reportPath() const;
    void leaveGhosts(double dt);
    void liftAlongArc() const;

    ActorSo& _so;
    MoveOrder _order;
    bool _isMoving = false;
    double _speed = 0;
    double _x = 0;
    double _y = 0;
    engine::Vec2 _difference;
    engine::Size _mapSize;
    double _totalLength = 0;
    double _remainingLength = 0;
    double _elapsed = 0;
    double _arcTime = 0;
    double _ghostTime = 0;
    // Since the last report of each kind; they carry over from move to move.
    double _stepDistance = 0;
    double _pathDistance = 0;
};
