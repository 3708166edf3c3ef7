// Where the camera stands for a point of the map: it shows nothing beyond the map's edges, but a map smaller than the
// screen stands in its middle.
#pragma once

#include "platform/engine/math/Geometry.h"

class SceneInfoVo;
struct MapGrid;

namespace SceneUtil {

/// Of the current map, in pixels; empty without one.
engine::Size getMapSize();
/// The part of the map that is on the screen while the camera is on the point.
engine::Rect getViewRect(const MapGrid& map, engine::Vec2 point);
/// The position of the scene layer that shows the point as near the screen's centre as can be.
engine::Vec2 changeRolePositionToMapPostiton(const SceneInfoVo& scene, engine::Vec2 point);
/// The map point at the screen's centre.
engine::Vec2 getSceneCenterPosBySceneLayerPos(engine::Vec2 layerPosition);
engine::Vec2 getSceneCenterByMainPlayerPos(engine::Vec2 position);

}  // namespace SceneUtil
