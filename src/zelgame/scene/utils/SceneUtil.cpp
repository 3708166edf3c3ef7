/*
 * Converts between points of the map and positions of the scene layer. Both directions rest on the
 * view, which is the design size divided by the map's scale, and on viewStart, which places it
 * along one axis at a time.
 */
#include "zelgame/scene/utils/SceneUtil.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/MapConsts.h"

namespace SceneUtil {
namespace {

using engine::Vec2;

constexpr auto SCALE = static_cast<float>(MapConsts::EntireScale);

/// In map pixels.
engine::Size viewSize() {
    return Stage::get().adjustDesignSize * (1 / SCALE);
}

/// A map narrower or lower than the view stands in its middle, with even margins.
float viewStart(float center, float view, int mapLength) {
    const auto length = static_cast<float>(mapLength);
    // This case must come first, as std::clamp needs an upper bound that is not below the lower.
    // With a view of 800, a map of 600 starts at -100; on a map of 1000, a centre of 900 gives 200
    // and not 500.
    if (length <= view) return (length - view) / 2;
    return std::clamp(center - view / 2, 0.0F, length - view);
}

}  // namespace

engine::Size getMapSize() {
    const auto scene = SceneModel::get().getSceneInfo();
    if (!scene) return {};
    const auto map = scene->getMapConfig();
    return {map->width, map->height};
}

engine::Rect getViewRect(const MapGrid& map, Vec2 point) {
    const engine::Size view = viewSize();
    // The strip of gridOffsetY at the top is kept out of view, so the height used here is less
    // than the map's full height.
    const int top = map.height - map.gridOffsetY();
    return {{viewStart(point.x, view.width, map.width), viewStart(point.y, view.height, top)}, view};
}

Vec2 changeRolePositionToMapPostiton(const SceneInfoVo& scene, Vec2 point) {
    // The layer moves against the camera, hence the minus.
    return -getViewRect(*scene.getMapConfig(), point).origin() * SCALE;
}

Vec2 getSceneCenterPosBySceneLayerPos(Vec2 layerPosition) {
    // Undoes changeRolePositionToMapPostiton: minus the layer's position over the scale is the
    // view's origin.
    return viewSize().center() - layerPosition / SCALE;
}

Vec2 getSceneCenterByMainPlayerPos(Vec2 position) {
    const auto scene = SceneModel::get().getSceneInfo();
    return scene ? getViewRect(*scene->getMapConfig(), position).center() : position;
}

}  // namespace SceneUtil
