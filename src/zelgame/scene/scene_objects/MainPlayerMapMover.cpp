/*
 * Brings the main player to a point that may lie in another map, one stretch at a time. moveTo and
 * flyTo store the destination, and moveToNextPos must be called again after each map entry. The
 * destination is dropped once the last stretch is begun or no exit can be walked to.
 */
#include "zelgame/scene/scene_objects/MainPlayerMapMover.h"

#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/view/SceneView.h"

bool MainPlayerMapMover::moveTo(int mapId, engine::Vec2 point, double radius, Callback<> onArrival) {
    _destination = {mapId, point, radius, std::move(onArrival)};
    return moveToNextPos();
}

void MainPlayerMapMover::flyTo(int mapId, engine::Vec2 point, double radius, Callback<> onArrival, bool payWithGold) {
    _destination = {mapId, point, radius, std::move(onArrival)};
    SceneController::sendMapFlymap(mapId, point, 0, payWithGold);
}

bool MainPlayerMapMover::moveToNextPos() {
    const auto view = SceneView::instance();
    const auto scene = SceneController::getModel().getSceneInfo();
    if (!_destination || !scene || !view->getMainPlayer()) return false;
    if (_destination->mapId == scene->getSceneId()) {
        // Taken out before the walk starts, so that a new journey begun by onArrival is not wiped
        // out.
        const Destination last = *std::exchange(_destination, std::nullopt);
        return view->playerMoveTo(last.point, last.onArrival, last.radius);
    }

    // Planned afresh in every map, so that the way is found again wherever the player comes out.
    const engine::Vec2 tableOffset{0, scene->getGridOffsetY()};
    // The graph's y includes the grid offset. With an offset of 50, a player at y 200 is looked up
    // at 250, and an exit at 650 is walked to at 600.
    const auto exits = SceneController::getModel().getSceneGraph().spanMapMove(
        scene->getSceneId(), _destination->mapId, view->getMainPlayer()->getPosition() + tableOffset);
    if (!exits.empty() && view->playerMoveTo(exits.front().position - tableOffset)) return true;
    clearMove();
    return false;
}
