// How the player gets to a task's NPC or point: on foot, with fly shoes, or by the task's free flight.
#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

struct TravelMode {
    bool useFlyShoes = false;
    /// The flight has been granted, and this is the rest of the way.
    bool isAfterFlight = false;
};

class TaskTravel {
public:
    /// Without a stand point, to where one talks to it. The scene reports the arrival with NPCClicked.
    static void gotoNpc(int mapId, int npcId, TravelMode mode = {}, engine::Vec2 standPoint = {});
    static void gotoTaskPos(int mapId, engine::Vec2 point, Callback<> onArrival, TravelMode mode = {});
    /// With fly shoes, or for gold; a player who will not pay walks. An NPC id of 0 is none.
    static void flyTo(int mapId, engine::Vec2 point, int npcId, Callback<> onArrival = {});
    /// Offers the free flight, and takes it after a few seconds.
    static void gotoTaskByFly(int mapId, Callback<> fly);

    static void setUseFlyShoseId(int taskId);
    static void setGuideFlyShoes(bool isShowing);
    static bool checkFlyShoseEnough();
    /// Whether the task offers the free flight.
    static bool checkNeedFly(int taskId);
    static bool checkShowFlyShowGuide(int taskId);
    /// Whether the way is long enough to be worth fly shoes.
    static bool checkNeedFlyDistance(int mapId, engine::Vec2 point);
    static bool checkInTaskScene(int taskId);
};
