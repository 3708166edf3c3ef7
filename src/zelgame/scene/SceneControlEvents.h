// What the scene controller and auto-battle report.
#pragma once

#include <optional>

#include "platform/engine/math/Geometry.h"

namespace Event {

/// The first map has been asked for; fired in the frame of the game entry.
struct EnterGameSceneInstantFrame {};
/// That map's entry has run its last step.
struct EnterGameScene {};

/// A map change begins, with a flight or without.
struct StartChangeFlyMap {
    int oldMapId = 0;
    int oldMapType = 0;
    int mapId = 0;
    int mapType = 0;
};
/// With a point, the server has granted a flight there; without, a flight from another map has landed.
struct UseFlyShoes {
    std::optional<engine::Vec2> point{};
};

/// The player has tapped the ground.
struct ClickMap {};
/// The player has sent the main player his own way: with the stick, by a tap on the ground, on a figure to strike,
/// gather or talk to it, or on the minimap or the world map.
struct MainPlayerSteered {};
struct MainPlayerStartMove {};
/// The main player has walked up to an NPC.
struct NPCClicked {
    int npcId = 0;
    bool isGuide = false;
};

struct MainPetShowEffect {
    /// Before it fades in; half a second unless given.
    std::optional<double> sleepTime{};
};
struct MainPetHideEffect {};

/// Auto-battle or way-finding has begun or ended.
struct BehaviorChange {};
struct MainPlayerActionChanged {
    bool isIng = false;
    /// An action of HudDefine.
    int type = 0;
};
struct OnHookStart {};
struct OnHookEnd {};
/// Auto-battle was asked for on the goddess-defence map, which has its own.
struct OnHookInDefendGoddess {};

}  // namespace Event
