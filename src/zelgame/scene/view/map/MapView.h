// The ground of a map: the blocks that cover the screen, a background that scrolls behind them, and the torch.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Owner.h"
#include "zelgame/scene/view/map/BlockGrid.h"
#include "zelgame/scene/view/map/MapBlockRo.h"
#include "zelgame/scene/view/map/TorchRo.h"

class SceneInfoVo;
struct MapGrid;

class MapView : public Owner {
public:
    MapView(const SceneInfoVo& scene, engine::Node& parent);
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;
    ~MapView();

    /// Whether the scene has the same grid and the same pictures.
    bool showsMapOf(const SceneInfoVo& scene) const;
    void resetWithSameMap(const SceneInfoVo& scene);

    /// Where the scene's layer lies.
    void setMapPos(engine::Vec2 layerPosition);
    void setTorchPos(engine::Vec2 point) { _torchRo.setPosition(point); }
    /// Ages the blocks that have left the screen.
    void update(double dt);

    /// Empty for one that is not there, or has no picture.
    Ptr<const MapBlockRo> findBlock(BlockIndex index) const;

private:
    void showEntryOf(const SceneInfoVo& scene);
    std::string mapBgPath() const;
    std::string snapshotPath() const;
    void initMapBg();
    void setMapBgPos(engine::Vec2 layerPosition);
    /// Empty for a block without a picture.
    std::unique_ptr<MapBlockRo> createBlock(BlockIndex index) const;
    engine::SpriteFrame calculateSnapRect(BlockIndex index) const;
    void extDownloadCallback();

    Shared<const MapGrid> _mapConfig;
    int _pictureId;
    BlockGrid _grid;
    /// False while the pack with the blocks' pictures has not arrived.
    bool _hasPictures;
    Shared<engine::Node> _node = makeShared<engine::Node>();
    Ptr<engine::Sprite> _mapBgNode;
    Shared<engine::Texture> _mapSnapImageTex;
    TorchRo _torchRo;
    std::map<BlockIndex, std::unique_ptr<MapBlockRo>> _mapBlocks;
    engine::Vec2 _layerPosition;
    std::optional<BlockRange> _range;
    double _currentTime = 0;
};
