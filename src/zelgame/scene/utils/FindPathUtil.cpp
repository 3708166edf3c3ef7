/*
 * Puts path questions about the current map to a RouteFinder and works out shortest routes over a
 * plain weight table. The map functions share one grid and finder, which initMap sets up and
 * clearMap drops. Without a finder areaFindPath finds nothing, no point is valid and a straight
 * walk stays at its start. dijkstra needs no map, and hasWayTo asks the scene graph instead of the
 * finder.
 */
#include "zelgame/scene/utils/FindPathUtil.h"

#include <algorithm>
#include <limits>

#include "core/base/PerRun.h"
#include "platform/base/Numbers.h"
#include "platform/spatial/RouteFinder.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"

namespace FindPathUtil {
namespace {

using engine::Vec2;

/// A joystick step shorter than this, in pixels, is no step.
constexpr float LEAST_ROCKER_STEP = 8;
/// The turns, in degrees, by which a joystick step tries to get past a wall.
constexpr float SLIDE_ANGLES[] = {0, 22.5, -22.5, 45, -45, 67.5, -67.5};

// The finder is built from the grid, so initMap sets the grid first and clearMap drops the finder
// first.
struct CurrentMap : PerRun<CurrentMap> {
    Shared<const spatial::MapGrid> grid;
    std::optional<spatial::RouteFinder> finder;
};

const std::optional<spatial::RouteFinder>& finder() {
    return CurrentMap::get().finder;
}

spatial::Point toPoint(Vec2 point) {
    return {point.x, point.y};
}

Vec2 toVec2(spatial::Point point) {
    return {point.x, point.y};
}

std::optional<Vec2> nearestGround(Vec2 point) {
    const auto ground = finder() ? finder()->nearestWalkable(toPoint(point)) : std::nullopt;
    return ground ? std::optional(toVec2(*ground)) : std::nullopt;
}

}  // namespace

void initMap(const SceneInfoVo& scene) {
    std::vector<spatial::JumpLink> links;
    for (const auto& [group, jumps] : scene.getGroupJumpData()) {
        for (const auto& jump : jumps) {
            // Each link is listed under both of its groups.
            if (group < jump.toGroup) links.push_back({toPoint(jump.from), toPoint(jump.to)});
        }
    }
    CurrentMap& map = CurrentMap::get();
    map.grid = scene.getMapFindpathData();
    map.finder.emplace(*map.grid, scene.getMapConfig()->titleWidth, links);
}

void clearMap() {
    CurrentMap& map = CurrentMap::get();
    map.finder.reset();
    map.grid = nullptr;
}

std::optional<std::vector<PathPoint>> areaFindPath(Vec2 from, Vec2 to, bool acceptNearest, double stopRadius) {
    if (!finder()) return std::nullopt;
    const auto route = finder()->findRoute(toPoint(from), toPoint(to), {acceptNearest, stopRadius});
    if (!route) return std::nullopt;
    std::vector<PathPoint> path;
    for (const spatial::RoutePoint& stop : *route) path.push_back({toVec2(stop.point), stop.isJump});
    return path;
}

std::vector<PathStep> getFlyPath(Vec2 /*from*/, Vec2 to) {
    const auto landing = nearestGround(to);
    if (!landing) return {};
    return {{*landing, MoveType::Fly}};
}

bool isDestPointValid(Vec2 point) {
    return finder() && finder()->isWalkable(toPoint(point));
}

std::optional<Vec2> findLastValidPoint(Vec2 from, Vec2 to) {
    if (!finder()) return from;
    const auto last = finder()->findLastValidPoint(toPoint(from), toPoint(to));
    return last ? std::optional(toVec2(*last)) : std::nullopt;
}

Vec2 fixRockerDestPoint(Vec2 from, Vec2 to) {
    // A player who stands on no walkable ground is led back to the nearest instead of following
    // the stick.
    if (!isDestPointValid(from)) return nearestGround(from).value_or(from);
    if (!findLastValidPoint(from, to)) return to;
    // Straight on is tried first, then ever wider turns to either side, and the first that gets at
    // least 8 pixels is taken: if straight on reaches 3 and a turn of 22.5 degrees reaches 20, the
    // step slides by 22.5.
    for (const float angle : SLIDE_ANGLES) {
        const Vec2 aim = from + engine::Affine::rotation(angle).apply(to - from);
        const Vec2 reached = findLastValidPoint(from, aim).value_or(aim);
        if (reached.distance(from) >= LEAST_ROCKER_STEP) return reached;
    }
    return from;
}

bool hasWayTo(int mapId) {
    const SceneModel& scene = SceneController::getModel();
    const int here = scene.getCurSceneId();
    if (mapId == here) return true;
    const auto start = SceneController::getMainPlayerPosition();
    return start && !scene.getSceneGraph().spanMapMove(here, mapId, *start).empty();
}

std::vector<int> dijkstra(const std::vector<std::vector<int>>& weights, int start, int target) {
    constexpr int UNREACHED = std::numeric_limits<int>::max();
    struct Node {
        int cost = UNREACHED;
        int previous = 0;
        bool isSettled = false;
    };

    std::vector<Node> nodes(weights.size());
    // An index outside the table gives an empty route. A start equal to the target skips the loop
    // and gives that one node.
    if (!findNth(nodes, start) || !findNth(nodes, target)) return {};
    nth(nodes, start).cost = 0;
    // With weights of 4 from 1 to 2, 1 from 1 to 3 and 2 from 3 to 2, node 2 first costs 4;
    // settling 3 lowers it to 1 + 2 = 3, and the route is 1, 3, 2.
    for (int current = start; current != target;) {
        Node& settled = nth(nodes, current);
        settled.isSettled = true;
        int cheapest = 0;
        for (int other = 1; other <= countOf(nodes); ++other) {
            Node& node = nth(nodes, other);
            if (node.isSettled) continue;
            const int weight = nth(nth(weights, current), other);
            // Only nodes already reached become current, so the cost added to is never the
            // UNREACHED maximum, which would overflow.
            if (weight >= 0 && settled.cost + weight < node.cost) node = {settled.cost + weight, current};
            if (node.cost < (cheapest == 0 ? UNREACHED : nth(nodes, cheapest).cost)) cheapest = other;
        }
        // 0 is no node: nothing unsettled has been reached, so the target is cut off.
        if (cheapest == 0) return {};
        current = cheapest;
    }

    std::vector<int> route;
    // The start keeps 0 as its previous node, which ends the walk back.
    for (int node = target; node != 0; node = nth(nodes, node).previous) route.push_back(node);
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace FindPathUtil
