// Carries out what the main player is told to do, once the scene controller has found that it may.
#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

class ActorSo;
class MainPlayerSo;
class SceneView;

/// Without a main player object they do nothing. A map id of 0 is the current map.
class MainPlayerCommands {
public:
    void playerRideChange(bool up);
    void playerJumTo(engine::Vec2 point, Callback<> onLanded = {});
    /// Answers whether the player is on its way or near enough; not when it stands on the point and `onArrival` has
    /// run.
    bool playerMoveTo(engine::Vec2 point, Callback<> onArrival = {}, double radius = 0);
    bool playerSnapMapMoveTo(int mapId, engine::Vec2 point, Callback<> onArrival = {}, double radius = 0);
    bool playerFlySnapMapMove(int mapId, engine::Vec2 point, Callback<> onArrival = {}, double radius = 0);
    void playerRockerStand();
    /// Goes after the target if need be. Without one, strikes at the nearest monster in range or straight ahead.
    /// Answers false only when the target stands out of reach where no way leads.
    bool playerAttack(int skillId, const std::string& targetId = {}, bool showTip = false);
    /// Answers false only when the thing stands out of reach where no way leads.
    bool playerGather(const std::string& targetId);

protected:
    explicit MainPlayerCommands(SceneView& view) : _view(view) {}

private:
    bool isCurrentMap(int mapId) const;
    void attackNearest(MainPlayerSo& player, int skillId, bool showTip);

    SceneView& _view;
};
