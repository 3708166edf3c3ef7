// The dice board's avatar: a copy of the player's own character, on a mount and with wings, drawn inside a window by
// the scene's objects, updated every frame while the board shows, and walked or jumped along a path of grid points.
#pragma once

#include <vector>

#include "core/Timer.h"
#include "core/utils/Directions.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class PlayerSo;
class PlayerVo;
struct MapPlayerRecord;
namespace engine {
class Node;
}
namespace zel {
class Widget;
}

class PlayerIo : public Owner {
public:
    struct PathPoint {
        engine::Vec2 point;
        /// `DiceTreasureHuntDefine::MoveAction`; any other value walks.
        int moveType = 1;
    };

    PlayerIo();
    ~PlayerIo();
    PlayerIo(const PlayerIo&) = delete;
    PlayerIo& operator=(const PlayerIo&) = delete;

    /// The main player's record with the board's mount, wings and weapon, no pet, and the avatar's speed.
    static MapPlayerRecord recordOfMainPlayer();

    void startTimer();
    void removeTimer();
    void setParent(Ptr<zel::Widget> parent);
    /// In the parent's space.
    void setPosition(engine::Vec2 position);
    engine::Vec2 getPosition() const;
    void setDirState(Directions direction);
    void setScale(float scale);
    void doForceIdle();
    void replayAnimation();
    /// Point by point; `onReach` runs once past the last, and each point reached is announced by its number.
    void doMovePath(std::vector<PathPoint> path, Callback<> onReach);
    void removeFromParent();

private:
    void nextStep();
    /// The render objects hang under a scaled node, so points of the panel are divided by the scale.
    engine::Vec2 inHolder(engine::Vec2 point) const;

    Shared<PlayerVo> _playerVo;
    Shared<PlayerSo> _playerSo;
    Shared<engine::Node> _holder;
    std::vector<PathPoint> _pathList;
    std::size_t _pathIndex = 0;
    Callback<> _reachCallBack;
    TimerId _updateTimer = 0;
    float _scale = 1;
};
