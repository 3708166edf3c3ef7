// The scene controller's commands to the main player. They check the rules, and leave the doing to the scene view.
#pragma once

#include <string>

#include "core/utils/Directions.h"
#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/control/MoveOptions.h"

enum class ChangeMapFlyType;

/// A map id of 0 is the current map.
class PlayerOrders {
public:
    /// Answers whether the move has started. One that the player's state puts off is queued.
    bool mainPlayerMoveTo(int mapId, engine::Vec2 point, MoveOptions options = {});
    /// Called every frame with a point ahead of the player.
    void playerRockerMove(engine::Vec2 point);
    void playerRockerStand();
    void playerGotoNpc(int mapId, int npcId, GotoNpcOptions options = {});
    void playerDoJump();
    void playerJumpTo(engine::Vec2 point, Callback<> onLanded = {});
    void playerRideChange(bool up);
    void playerChangeMapFly(bool up, Callback<> onComplete, ChangeMapFlyType flyType);
    void playerFlyIntoMap(Callback<> onComplete = {});

    /// At the current target, or without one at the nearest.
    void playerTryAttack(int skillId, bool showTip = false);
    void playerClickAttack(const std::string& targetId);
    void playerGather(const std::string& targetId);
    void playerGatherTask(int monsterConfigId);
    void playerChangeTarget(bool showTip = false);
    void setMainPlayerTargetId(const std::string& id);
    void resetMainPlayerTargetId() { setMainPlayerTargetId({}); }

    void doMainPlayerRelive(engine::Vec2 point);
    void playerRelive(const std::string& playerId, engine::Vec2 point);
    void setMainPlayerDir(Directions direction);
    void setMainPlayerNewName(const std::string& name);

private:
    Owner _orders;
    /// A joystick held against a ban is told of it once.
    bool _tellsRockerRefusal = true;
};
