// Takes the player from map to map: the flight, the loading screen, the leaving and the entry.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/engine/math/Geometry.h"

class SceneModel;
struct SC_MAP_FLYMAP;
struct SC_MAP_LEAVE;
struct SC_MAP_LEAVE_ERROR;
struct SC_MAP_RETURN;

class MapChanger : public Topic<MapChanger, SceneModel> {
public:
    void backLogin() override;

    void onSCMapLeave(const SC_MAP_LEAVE& packet);
    void onSCMapLeaveError(const SC_MAP_LEAVE_ERROR& packet);
    void onSCMapFlymap(const SC_MAP_FLYMAP& packet);
    void onSCMapReturn(const SC_MAP_RETURN& packet);

private:
    struct Destination {
        int mapId = 0;
        engine::Vec2 point{};
        /// It is drawn on the map that is being left.
        bool keepsMap = false;
    };

    void changeMapFlyAnimation(const Destination& to, bool mustFly);
    void leave(const Destination& to);
    void enter(const Destination& to);
    void finish();

    /// Owns the timer between the leaving and the entry.
    Owner _pendingEntry;
    /// Also when the change that opened it was overtaken by another.
    bool _hasOpenedLoading = false;
};
