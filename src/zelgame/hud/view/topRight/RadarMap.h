// One map on the radar, with all its marks. It is made anew for each map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "layout/Hudtopright.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/hud/view/topRight/RadarWarMarks.h"
#include "zelgame/minimap/view/MapCanvas.h"
#include "zelgame/minimap/view/PlayModeMarks.h"

class RadarMap : public HudPart {
public:
    using Frame = layout::Hudtopright::Wt1;

    RadarMap(const Frame& ui, const SceneRow& scene);

    /// Follows all that moves.
    void update();

private:
    void addFixedMarks(const SceneRow& scene);
    void refreshPos();
    void refreshTeamerPoint();
    void initPathPoint();
    void refreshPathPoint();
    void showRoute(bool visible);
    void refreshBrushPointState(int revivedBossId);
    void pingSpawn(engine::Vec2 point);

    const Frame& _ui;
    const Frame::ImgBg::ImgMap& _map;
    MapCanvas _canvas;
    PlayModeMarks _playMode;
    RadarWarMarks _war;
    std::vector<MapMark> _places;
    /// By monster template.
    std::multimap<int, MapMark> _bosses;
    /// By player id.
    std::map<std::string, MapMark> _teamMates;
    /// Those still ahead.
    std::vector<MapMark> _route;
    bool _isRouteShown = false;
    MapMark _spawn{nullptr};
};
