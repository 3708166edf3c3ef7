// The everyday marks of the scene map: monster spots, NPCs, exits, the player, its route and its team.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "layout/Map.h"
#include "zelgame/minimap/view/MapCanvas.h"

struct SceneMonsterPoint;

class SceneMapMarks {
public:
    SceneMapMarks(const layout::Map& ui, const MapCanvas& canvas, const SceneRow& scene);

    /// Each frame.
    void update();
    /// Draws the path that the player walks, if it does, and flags the destination.
    void createRoutePoint(engine::Vec2 destination);

    /// The dots between two points of the picture.
    static std::vector<engine::Vec2> dotsBetween(engine::Vec2 from, engine::Vec2 to);

private:
    void addMonsterSpot(const SceneMonsterPoint& spot);
    Ptr<zel::Widget> addPlace(Ptr<const zel::Widget> pattern, engine::Vec2 point, const std::string& name, bool isSeen,
                              bool isNameSeen);
    void updateTeamMates();
    void removePassedDots(engine::Vec2 player);

    const layout::Map& _ui;
    const MapCanvas& _canvas;
    std::vector<MapMark> _places;
    std::vector<MapMark> _route;
    /// By member id.
    std::map<std::string, MapMark> _teamMates;
};
