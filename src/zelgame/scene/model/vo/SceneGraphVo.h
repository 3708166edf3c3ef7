// The scenes of the open world as a graph of their exits, for routes that cross maps.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

struct SceneExit;

class SceneGraphVo {
public:
    struct Waypoint {
        int mapId = 0;
        /// An exit's is as its row has it, without the grid's offset.
        engine::Vec2 position{};
        /// How near the walk may end.
        double radius = 0;

        bool operator==(const Waypoint&) const = default;
    };
    using Route = std::vector<Waypoint>;

    SceneGraphVo();

    /// Nodes count from 1. 0 on the diagonal, 1 for an exit, else -1.
    int getWeight(int from, int to) const;
    /// Of several exits, the nearest to the point.
    static Ptr<const SceneExit> getPortal(int fromSceneId, int toSceneId, std::optional<engine::Vec2> near = {});
    /// The exit to walk into in each scene on the way; empty within one scene and when there is no way.
    Route spanMapMove(int startMapId, int targetMapId, engine::Vec2 start) const;
    /// The same with the target at its end.
    Route spanMapMoveTarget(int startMapId, int targetMapId, engine::Vec2 start, engine::Vec2 target,
                            double radius) const;

private:
    void initSceneTab();
    void initPortalGraph();
    /// 0 for a scene outside the graph.
    int nodeOf(int sceneId) const;

    std::vector<int> _sceneTab;
    std::vector<std::vector<int>> _sceneGraph;
};
