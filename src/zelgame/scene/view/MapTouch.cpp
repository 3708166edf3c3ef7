/*
 * Follows a touch from its beginning to its end. The beginning records the point and the id of the
 * object under it, moves are merely counted, and the end goes to that same object or, where there
 * was none, may become a walk. The recorded point and id are cleared when the touch ends or is
 * called off, so they do not carry over to the next one.
 */
#include "zelgame/scene/view/MapTouch.h"

#include <cmath>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/FigureNode.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/scene_objects/MainPlayerMapMover.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

// Beyond these a touch is a drag, not a tap.
constexpr float MAX_TAP_DISTANCE = 10;
constexpr int MAX_TAP_MOVES = 20;

}  // namespace

void MapTouch::onTouchMap(const Event::TouchEvent& touch) {
    const bool isOver = touch.etype == Event::Touch_ended || touch.etype == Event::Touch_over;
    if (!_enableTouch || !_view.rootNode || !GameData::get().connected || game().ui().isOpened("TipHudView")) {
        // Unheard, the end of a touch still lets go of what it pressed.
        if (isOver) letGoOfPressed(touch);
        return;
    }
    switch (touch.etype) {
        case Event::Touch_began: return onTouchBegan(touch);
        case Event::Touch_ended: return onTouchEnded(touch);
        case Event::Touch_moved: ++_touchMoveCount; return;
        case Event::Touch_over: ++_touchMoveCount; letGoOfPressed(touch);
    }
}

void MapTouch::letGoOfPressed(const Event::TouchEvent& touch) {
    _beginTouchPos.reset();
    // The id is cleared before the object is told, so anything that its handler sets off finds
    // nothing pressed.
    const auto object = _view.getActorByAoiid(std::exchange(_beginAoiId, 0));
    // Told of a touch that was called off, it stops showing itself pressed and does nothing.
    if (object) object->onTouch({.etype = Event::Touch_over, .p = touch.p, .id = touch.id});
}

void MapTouch::onTouchBegan(const Event::TouchEvent& touch) {
    _beginTouchPos = touch.p;
    _touchMoveCount = 0;
    const engine::Node& layer = *_view.sceneObjectLayer;
    // The main player's figure is left out, so that it does not catch touches meant for what lies
    // beneath it.
    _beginAoiId =
        FigureNode::findTouched(layer, layer.convertToNodeSpace(touch.p), ObjectType::All - ObjectType::MainPlayer);
    if (const auto object = _view.getActorByAoiid(_beginAoiId)) object->onTouch(touch);
}

void MapTouch::onTouchEnded(const Event::TouchEvent& touch) {
    const auto begin = std::exchange(_beginTouchPos, std::nullopt);
    // A touch that began on an object does not turn into a walk, even if the object has gone
    // since. The tap limits are not applied to it here either.
    if (const int aoiId = std::exchange(_beginAoiId, 0); aoiId != 0) {
        if (const auto object = _view.getActorByAoiid(aoiId)) object->onTouch(touch);
    } else if (checkCanClickMove(begin, touch.p)) {
        walkTo(touch.p);
    }
}

// An end without a recorded beginning counts as a tap. From (100, 100) to (106, 108) is exactly 10
// and still a tap, unless more than 20 moves came between.
bool MapTouch::checkCanClickMove(std::optional<engine::Vec2> begin, engine::Vec2 end) const {
    return !begin || (begin->distance(end) <= MAX_TAP_DISTANCE && _touchMoveCount <= MAX_TAP_MOVES);
}

void MapTouch::walkTo(engine::Vec2 windowPoint) {
    if (!_view.mainPlayerSo) return;
    const engine::Vec2 exact = _view.rootNode->convertToNodeSpace(windowPoint);
    // Rounded up to whole map units: (12.2, 7) becomes (13, 7).
    const engine::Vec2 point(std::ceil(exact.x), std::ceil(exact.y));
    SceneController::get().mainPlayerMoveTo(0, point);
    _view.mapMover().clearMove();
    _view.showTargetPointEffect(point);
    fireGlobalEvent(Event::ClickMap{});
    fireGlobalEvent(Event::MainPlayerSteered{});
}
