// Ways over the current map, in map pixels, and over a graph. Without a map nothing can be walked.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "protocol/MoveType.h"

class SceneInfoVo;

namespace FindPathUtil {

struct PathPoint {
    engine::Vec2 point;
    /// The leg that ends here is a jump along a link.
    bool isJump = false;
};

struct PathStep {
    engine::Vec2 point;
    MoveType moveType = MoveType::Move;
};

void initMap(const SceneInfoVo& scene);
void clearMap();

/// The points to go to, without the start: none when it is within the radius already, nothing when there is no way.
/// With `acceptNearest`, a target that cannot be reached leads to the nearest place that can.
std::optional<std::vector<PathPoint>> areaFindPath(engine::Vec2 from, engine::Vec2 to, bool acceptNearest = false,
                                                   double stopRadius = 0);
/// A flight that lands on the ground nearest to the target; empty when there is none.
std::vector<PathStep> getFlyPath(engine::Vec2 from, engine::Vec2 to);
bool isDestPointValid(engine::Vec2 point);
/// The last walkable point of a straight walk; nothing when the walk arrives.
std::optional<engine::Vec2> findLastValidPoint(engine::Vec2 from, engine::Vec2 to);
/// Where the joystick leads: the point itself, or along the wall in its way, or `from` when there is no going on.
engine::Vec2 fixRockerDestPoint(engine::Vec2 from, engine::Vec2 to);

/// Whether the main player can walk to that map from where he stands, through the portals between maps: a dungeon's
/// copy is reached by none, nor is any map from inside one. True for the current map.
bool hasWayTo(int mapId);

/// The nodes of a shortest route, from 1 and with both ends; empty when there is none. A weight below 0 is no edge.
std::vector<int> dijkstra(const std::vector<std::vector<int>>& weights, int start, int target);

}  // namespace FindPathUtil
