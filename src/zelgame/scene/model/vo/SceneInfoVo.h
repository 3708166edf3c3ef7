// The scene that the player is in: its row, and what its map's grid says of a place.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/spatial/Point.h"
#include "zelgame/scene/model/map/MapGrid.h"

struct MapData;
struct SceneRow;

namespace spatial {
class MapGrid;
}

/// Points are map pixels. Cells count from 1.
class SceneInfoVo {
public:
    /// One direction of a jump link.
    struct GroupJump {
        engine::Vec2 from;
        engine::Vec2 to;
        int toGroup = 0;

        bool operator==(const GroupJump&) const = default;
    };

    /// Throws when the scene has no row, or its map no sound grid file.
    explicit SceneInfoVo(int sceneId) { reloadConfig(sceneId); }

    int getSceneId() const { return _sceneId; }
    void setSceneId(int sceneId);
    Ptr<const SceneRow> getSceneConfig() const { return _sceneConfig; }
    /// The resource of its grid.
    int getMapId() const;
    /// The resource of its pictures.
    int getMapResId() const;
    int getMapType() const;
    bool getMapIsSafe() const;
    int getInitDirection() const;
    engine::Vec2 getEnterPos() const { return _enterPos; }
    void setEnterPos(engine::Vec2 position) { _enterPos = position; }

    bool checkMapIsSameResource(int otherSceneId) const;
    /// False while the map's resource pack has not been downloaded.
    bool checkIsMapResExit() const;
    /// Frees the cells; the grid's sizes and block flags can still be read.
    void releaseMapData();

    Shared<const MapGrid> getMapConfig() const;
    Shared<const spatial::MapGrid> getMapFindpathData() const;
    /// What a y of the tables is reduced by to give a map y.
    int getGridOffsetY() const;
    /// By the walkable group that they leave.
    const std::map<int, std::vector<GroupJump>>& getGroupJumpData() const { return _groupJumpData; }
    int getMaxGroup() const { return _groupJumpData.empty() ? 0 : _groupJumpData.rbegin()->first; }

    spatial::Cell getGridByPixel(engine::Vec2 point) const;
    /// The cell's centre.
    engine::Vec2 getPixelByGrid(spatial::Cell cell) const;
    int getGridRangeByPixelRange(double pixels) const;
    std::optional<int> getGridGroup(spatial::Cell cell) const;
    bool isPixelAttainable(engine::Vec2 point) const;
    /// Empty outside the grid.
    Ptr<const MapCell> getGridMaskData(engine::Vec2 point) const;

    bool getIsTranslucence(engine::Vec2 point) const { return hasMark(point, MAP_DRAW_TYPE_MASK); }
    bool isSafeGrid(engine::Vec2 point) const { return hasMark(point, MAP_DRAW_TYPE_SAFE); }
    bool isSwimGrid(engine::Vec2 point) const { return hasMark(point, MAP_DRAW_TYPE_SWIM); }
    bool isSkyGrid(engine::Vec2 point) const { return hasMark(point, MAP_DRAW_TYPE_SKY); }
    bool isHighSkyGrid(engine::Vec2 point) const { return hasMark(point, MAP_DRAW_TYPE_HIGH_SKY); }
    bool isShoalGrid(engine::Vec2 point) const { return hasMark(point, MAP_DRAW_TYPE_SHOAL_AREA); }
    bool hasMark(engine::Vec2 point, MapDrawType kind) const;

private:
    void reloadConfig(int sceneId);
    void initGroupConnectedData();

    int _sceneId = 0;
    Ptr<const SceneRow> _sceneConfig;
    Shared<MapData> _map;
    engine::Vec2 _enterPos;
    std::map<int, std::vector<GroupJump>> _groupJumpData;
};
