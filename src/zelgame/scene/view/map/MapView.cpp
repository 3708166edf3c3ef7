/*
 * Covers the screen with ground blocks and keeps the background in step with the scene's layer.
 * setMapPos turns the layer's position into a range of cells, creates the blocks that are missing
 * and marks each block as used or unused; update ages the unused ones and drops them when their
 * time is up. While the blocks' pictures are not there, blocks show only their cut of the
 * snapshot. When the download reports back, all blocks are thrown away and built again at the last
 * position.
 */
#include "zelgame/scene/view/map/MapView.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/base/TextureCache.h"
#include "core/update/DownloadExtLogic.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "schema/scene.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"
#include "zelgame/scene/utils/ResUtil.h"
#include "zelgame/scene/utils/SceneUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

/// Seconds between two ageing steps.
constexpr double RemoveUnusedMapTime = 1;
/// The maps whose snapshot has transparent parts.
constexpr ConstSet<int, 0> TransparentSnapMaps{};
constexpr int MAP_BG_Z_ORDER = 1;
/// A shake moves the layer without the camera, and must not uncover the screen's edge.
constexpr engine::Vec2 SHAKE_MARGIN{16, 16};

/// Empty when the map does not have the picture.
Shared<engine::Texture> loadMapPicture(const std::string& path) {
    // A missing file is a normal case: without a background initMapBg adds no node, and without a
    // snapshot calculateSnapRect returns an empty frame.
    if (!game().files().isFileExist(path)) return nullptr;
    TextureCache::get().addGTextureSync(path);
    return TextureCache::get().getTexture(path);
}

}  // namespace

// The initializers depend on the order of the members: _grid reads _mapConfig, and snapshotPath()
// reads _pictureId, so both must be declared before their users.
MapView::MapView(const SceneInfoVo& scene, engine::Node& parent)
    : _mapConfig(scene.getMapConfig()),
      _pictureId(scene.getMapResId()),
      _grid({_mapConfig->width, _mapConfig->height},
            {MapConsts::BlockWidth * _mapConfig->sceneScale, MapConsts::BlockHeight * _mapConfig->sceneScale}),
      _hasPictures(scene.checkIsMapResExit()),
      _mapSnapImageTex(loadMapPicture(snapshotPath())) {
    const SceneRow& row = *scene.getSceneConfig();
    parent.addChild(_node, RenderObjectConsts::SceneZOrders::Map);
    // Comes before showEntryOf, whose call to setMapPos gives the background its first scale and
    // position.
    if (row.mapbg > 0) initMapBg();
    _torchRo.setParent(_node);
    showEntryOf(scene);
    if (!_hasPictures) DownloadExtLogic::get().addDownloadCallbackFun(row.ext, {this, &MapView::extDownloadCallback});
}

MapView::~MapView() {
    // The blocks go first, so that each destroys its own sprite while the parent node still
    // exists.
    _mapBlocks.clear();
    _node->destroy();
    TextureCache::get().removeTexture(snapshotPath());
    TextureCache::get().removeTexture(mapBgPath());
}

std::string MapView::mapBgPath() const {
    return fmt::format("map/mapbg/{}.jpg", _pictureId);
}

std::string MapView::snapshotPath() const {
    return fmt::format("map/{0}/{0}.{1}", _pictureId, TransparentSnapMaps.contains(_pictureId) ? "png" : "jpg");
}

bool MapView::showsMapOf(const SceneInfoVo& scene) const {
    // The map's id alone is not enough, since the paths of the snapshot, the background and the
    // blocks are built from the picture id.
    return scene.getMapConfig()->mapId == _mapConfig->mapId && scene.getMapResId() == _pictureId;
}

void MapView::resetWithSameMap(const SceneInfoVo& scene) {
    ensure(showsMapOf(scene), "reset must has same map config");
    showEntryOf(scene);
}

void MapView::showEntryOf(const SceneInfoVo& scene) {
    _torchRo.setOpacity(scene.getSceneConfig()->torch_light_alpha.value_or(engine::OPAQUE));
    setTorchPos(scene.getEnterPos());
    setMapPos(SceneUtil::changeRolePositionToMapPostiton(scene, scene.getEnterPos()));
}

void MapView::initMapBg() {
    const auto picture = loadMapPicture(mapBgPath());
    if (!picture) return;
    _mapBgNode = _node->add<engine::Sprite>(engine::SpriteFrame(picture));
    _mapBgNode->setAnchorPoint(0, 0);
    _mapBgNode->setLocalZOrder(MAP_BG_Z_ORDER);
}

void MapView::setMapBgPos(engine::Vec2 layerPosition) {
    const engine::Size screen = SceneView::visibleSize();
    const engine::Size picture = _mapBgNode->getContentSize();
    // Enlarges the picture until it covers the screen both ways, and never shrinks it. A picture
    // of 1000 by 500 on a screen of 1200 by 800 gets max(1, 1.2, 1.6) = 1.6.
    const double scale = std::max({1.0, ratioOr(screen.width, picture.width), ratioOr(screen.height, picture.height)});
    const auto scrolled = [scale](float position, int mapLength, float pictureLength, float screenLength) {
        const double length = pictureLength * scale;
        // The background moves by the same share of its length as the layer does of the map's, but
        // stops where its far end meets the screen's edge. On a map of 10000, with a scaled
        // picture of 1600 and a screen of 1200, a layer at -2000 gives max(-320, -400) = -320, and
        // one at -5000 gives max(-800, -400) = -400.
        return std::max(-std::abs(ratioOr(position, mapLength)) * length, screenLength - length);
    };
    const engine::Vec2 onScreen(scrolled(layerPosition.x, _mapConfig->width, picture.width, screen.width),
                                scrolled(layerPosition.y, _mapConfig->height, picture.height, screen.height));
    _mapBgNode->setScale(static_cast<float>(scale));
    // The node is a child of the moving layer, so the layer's own position is taken off again.
    _mapBgNode->setPosition(onScreen - layerPosition);
}

void MapView::setMapPos(engine::Vec2 layerPosition) {
    // Stored before the early return below, because extDownloadCallback repeats the call with it.
    _layerPosition = layerPosition;
    if (_mapBgNode) setMapBgPos(layerPosition);

    const engine::Size screen = SceneView::visibleSize();
    // The visible area in the layer's coordinates, widened on both sides: the start moves back by
    // 16 and the size grows by 32.
    const BlockRange range =
        _grid.getBlockRange(engine::Vec2(0, _mapConfig->gridOffsetY()) - layerPosition - SHAKE_MARGIN,
                            {screen.width + 2 * SHAKE_MARGIN.x, screen.height + 2 * SHAKE_MARGIN.y});
    if (_range == range) return;
    _range = range;
    range.forEach([this](BlockIndex index) {
        // A cell without a picture is stored with an empty pointer, so it is not looked up again
        // on later passes.
        if (!_mapBlocks.contains(index)) _mapBlocks.emplace(index, createBlock(index));
    });
    // Goes over all blocks, not just the range, because those outside it must be marked unused
    // before they can age.
    for (const auto& [index, block] : _mapBlocks) {
        if (block) block->setUsed(range.contains(index));
    }
}

std::unique_ptr<MapBlockRo> MapView::createBlock(BlockIndex index) const {
    std::string path;
    if (_hasPictures) {
        path = ResUtil::getMapBlockResPath(_pictureId, index.column, index.row);
        // For the listed maps the file itself decides whether there is a block; for the others the
        // grid's flag does, without a look at the disk.
        const bool hasPicture = MapConsts::NoScaleMapList.contains(_pictureId)
                                    ? game().files().isFileExist(path)
                                    : _mapConfig->blockFlag(index.column, index.row) != MapGrid::BLOCK_EMPTY;
        if (!hasPicture) return nullptr;
    }
    // The same gridOffsetY is added in setMapPos when the range is looked up, so the two places
    // must change together.
    const engine::Vec2 drop(0, _grid.blockOffsetY() + static_cast<float>(_mapConfig->gridOffsetY()));
    const engine::Rect place(_grid.getCornerByBlock(index) - drop, _grid.blockSize());
    return std::make_unique<MapBlockRo>(*_node, place, path, calculateSnapRect(index));
}

engine::SpriteFrame MapView::calculateSnapRect(BlockIndex index) const {
    if (!_mapSnapImageTex) return {};
    const engine::Size snapshot = _mapSnapImageTex->getSize();
    // The block's size in the snapshot's pixels. With a map 10000 wide and a snapshot 1000 wide, a
    // block of 500 takes 50 pixels, and column 3 starts at (3 - 1) * 50 = 100, as columns count
    // from 1.
    const double width = _grid.blockSize().width * ratioOr(snapshot.width, _mapConfig->width);
    const double height = _grid.blockSize().height * ratioOr(snapshot.height, _mapConfig->height);
    // A picture's rows count from its top.
    return {_mapSnapImageTex, {(index.column - 1) * width, (_grid.maxBlockY() - index.row) * height, width, height}};
}

Ptr<const MapBlockRo> MapView::findBlock(BlockIndex index) const {
    const auto block = findIn(_mapBlocks, index);
    return block ? block->get() : nullptr;
}

void MapView::update(double dt) {
    _currentTime += dt;
    if (_currentTime <= RemoveUnusedMapTime) return;
    // The rest is carried over, and one call makes at most one step: 2.5 seconds at once age the
    // blocks by 1 and leave 1.5 for the next call.
    _currentTime -= RemoveUnusedMapTime;
    for (const auto& [index, block] : _mapBlocks) {
        if (block) block->updateRemainTime(RemoveUnusedMapTime);
    }
    // Empty entries stay, as they record that the cell has no picture.
    std::erase_if(_mapBlocks, [](const auto& entry) { return entry.second && entry.second->needDestroy(); });
}

void MapView::extDownloadCallback() {
    _hasPictures = true;
    _mapBlocks.clear();
    // Without this, setMapPos would find the same range and return before it creates any block.
    _range.reset();
    setMapPos(_layerPosition);
}
