/*
 * Matches the clouds to the poison circle whenever the range of visible cells changes or has been
 * marked dirty. One pass first takes away the clouds that no longer belong and then adds the
 * missing ones, so a cloud that leaves on one side can serve a new cell on the other. Clouds move
 * between the map of shown cells and a pool, and a new one is created only when the pool is empty.
 */
#include "zelgame/scene/view/map/MapPoisonView.h"

#include "core/GameMode.h"
#include "platform/base/Random.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr int POISON_EFFECT = 50014;
constexpr int POISON_SCATTER = 40;

BlockGrid poisonCellsOf(const MapGrid& map) {
    return {{map.width, map.height},
            {MapConsts::PoisonEffectBlockX * map.sceneScale, MapConsts::PoisonEffectBlockY * map.sceneScale}};
}

struct PoisonAt {
    bool isPoisoned;
    bool isNearEdge;
};

/// A single circle is poisoned inside; of two, what lies outside the outer one.
PoisonAt poisonAt(const PoisonCircleVo& circle, engine::Vec2 point) {
    const bool hasTwo = circle.getIsOpenInnerAndOutterCircle();
    const auto where = hasTwo ? circle.isPointInOutterCircle(point) : circle.isPointInCircle(point);
    // With one circle, a point inside gives true != false, so it is poisoned. With two, a point
    // inside the outer one gives true != true, so it is not.
    return {where.isInside != hasTwo, where.isNear};
}

}  // namespace

MapPoisonView::MapPoisonView(SceneView& view)
    : _view(view), _grid(poisonCellsOf(*view.sceneModel().getSceneInfo()->getMapConfig())) {}

void MapPoisonView::setMapPos(engine::Vec2 layerPosition) {
    const auto circle = _view.sceneModel().getPoisonCircleVo();
    BlockRange range = _grid.getBlockRange(-layerPosition, SceneView::visibleSize());
    // The clouds of the row below reach up into the screen.
    --range.first.row;
    if (!circle || !circle->checkOpenCircleScopeDetection(_grid.getCenterPixelByBlock(range.first))) return;
    // Movement within the same cells costs nothing more. setRangeDirty empties _range, which then
    // equals no range, so the next call makes the full pass even if the layer has not moved.
    if (_range == range) return;
    _range = range;

    std::erase_if(_mapPoisonEffect, [&](const auto& entry) {
        const auto& [cell, cloud] = entry;
        const bool stays = range.contains(cell) && poisonAt(*circle, _grid.getCenterPixelByBlock(cell)).isPoisoned;
        // The pool takes its own share of the cloud before the entry is erased.
        if (!stays) removeCloud(cloud);
        return !stays;
    });
    range.forEach([&](BlockIndex cell) {
        const auto [isPoisoned, isNearEdge] = poisonAt(*circle, _grid.getCenterPixelByBlock(cell));
        if (isPoisoned && !_mapPoisonEffect.contains(cell)) addCloud(cell, isNearEdge);
    });
}

void MapPoisonView::removeCloud(const Cloud& cloud) {
    cloud->pauseAction();
    cloud->setVisible(false);
    _mapPoisonEffectPool.push_back(cloud);
}

void MapPoisonView::addCloud(BlockIndex cell, bool isNearEdge) {
    Cloud cloud;
    if (_mapPoisonEffectPool.empty()) {
        cloud = _view.showSceneEffectAnimation(POISON_EFFECT, {}, false, {.repeats = true, .autoDestroy = false});
        // No entry is stored, so a later pass tries this cell again.
        if (!cloud) return;
    } else {
        cloud = _mapPoisonEffectPool.back();
        _mapPoisonEffectPool.pop_back();
        cloud->setVisible(true);
        cloud->resumeAction();
    }

    Random& random = game().random();
    // Near the edge the cloud stays on the cell's centre, so that scattering cannot carry it over
    // the border.
    const int scatter = isNearEdge ? 0 : POISON_SCATTER;
    const engine::Vec2 offset{random.between(-scatter, scatter), random.between(-scatter, scatter)};
    cloud->setPosition(_grid.getCenterPixelByBlock(cell) + offset);
    // A draw of 80 gives a scale of 0.8. Pooled clouds are placed and scaled anew as well, so
    // nothing remains from their former cell.
    cloud->setScale(static_cast<float>(random.between(80, 140)) / 100);
    _mapPoisonEffect.emplace(cell, cloud);
}
