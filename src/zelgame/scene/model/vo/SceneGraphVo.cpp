/*
 * Plans walks across open-world maps. The constructor numbers the safe, normal and boss scenes,
 * then builds a weight matrix from their exits; the route methods search that matrix and turn the
 * nodes found back into exits. The scene list has to be filled first, since a scene's place in it
 * is its node number.
 */
#include "zelgame/scene/model/vo/SceneGraphVo.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/utils/FindPathUtil.h"

SceneGraphVo::SceneGraphVo() {
    initSceneTab();
    initPortalGraph();
}

void SceneGraphVo::initSceneTab() {
    using enum MapConsts::MapType;
    for (const SceneRow& scene : ConfigManager::getScene()) {
        if (scene.type == MAP_TYPE_SAFE || scene.type == MAP_TYPE_NORMAL || scene.type == MAP_TYPE_BOSS) {
            _sceneTab.push_back(scene.id);
        }
    }
}

void SceneGraphVo::initPortalGraph() {
    const int count = countOf(_sceneTab);
    _sceneGraph.resize(count);
    for (int from = 1; from <= count; ++from) {
        // Rows are origins and columns destinations, so a one-way exit gives a link in one
        // direction only.
        for (int to = 1; to <= count; ++to) nth(_sceneGraph, from).push_back(getWeight(from, to));
    }
}

int SceneGraphVo::nodeOf(int sceneId) const {
    const auto found = std::find(_sceneTab.begin(), _sceneTab.end(), sceneId);
    return found == _sceneTab.end() ? 0 : static_cast<int>(found - _sceneTab.begin()) + 1;
}

int SceneGraphVo::getWeight(int from, int to) const {
    const auto fromScene = findNth(_sceneTab, from);
    const auto toScene = findNth(_sceneTab, to);
    if (!fromScene || !toScene) return -1;
    if (from == to) return 0;
    return getPortal(*fromScene, *toScene) ? 1 : -1;
}

Ptr<const SceneExit> SceneGraphVo::getPortal(int fromSceneId, int toSceneId, std::optional<engine::Vec2> near) {
    const auto scene = ConfigManager::getScene(fromSceneId);
    if (!scene) return nullptr;
    const auto distanceTo = [&](const SceneExit& exit) { return near ? near->distance({exit.posx, exit.posy}) : 0; };
    Ptr<const SceneExit> nearest;
    for (const SceneExit& exit : scene->exits) {
        // The strict comparison keeps the earlier exit on a tie. Without a point all distances are
        // 0, so the first matching exit wins.
        if (exit.sid == toSceneId && (!nearest || distanceTo(exit) < distanceTo(*nearest))) nearest = &exit;
    }
    return nearest;
}

SceneGraphVo::Route SceneGraphVo::spanMapMove(int startMapId, int targetMapId, engine::Vec2 start) const {
    const std::vector<int> nodes = FindPathUtil::dijkstra(_sceneGraph, nodeOf(startMapId), nodeOf(targetMapId));
    Route route;
    engine::Vec2 position = start;
    for (std::size_t hop = 1; hop < nodes.size(); ++hop) {
        const int sceneId = nth(_sceneTab, nodes[hop - 1]);
        // Not checked for null: two different nodes are linked only where getPortal found an exit.
        // Nodes 3, 7, 5 give two waypoints, in the scenes of 3 and 7.
        const auto exit = getPortal(sceneId, nth(_sceneTab, nodes[hop]), position);
        route.push_back({.mapId = sceneId, .position = {exit->posx, exit->posy}});
        // The next scene is entered where this exit lands, so its nearest exit is measured from
        // there.
        position = {exit->tx, exit->ty};
    }
    return route;
}

SceneGraphVo::Route SceneGraphVo::spanMapMoveTarget(int startMapId, int targetMapId, engine::Vec2 start,
                                                    engine::Vec2 target, double radius) const {
    Route route = spanMapMove(startMapId, targetMapId, start);
    // An empty route means either the same scene or no way; only the first gets the target, so an
    // unreachable one stays empty.
    if (startMapId == targetMapId || !route.empty()) route.push_back({targetMapId, target, radius});
    return route;
}
