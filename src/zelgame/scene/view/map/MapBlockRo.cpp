/*
 * Draws one rectangle of the ground with a sprite that hangs on the given parent from the start.
 * The sprite first shows the snapshot's part, and the block's own texture replaces it when the
 * asynchronous load ends.
 */
#include "zelgame/scene/view/map/MapBlockRo.h"

#include "core/base/TextureCache.h"
#include "zelgame/scene/model/consts/MapConsts.h"

namespace {

constexpr int MAP_BLOCK_Z_ORDER = 2;

}  // namespace

MapBlockRo::MapBlockRo(engine::Node& parent, const engine::Rect& place, std::string url,
                       engine::SpriteFrame snapshotPart)
    : _size(place.size()), _url(std::move(url)) {
    _sprite->setAnchorPoint(0, 0);
    _sprite->setPosition(place.origin());
    parent.addChild(_sprite, MAP_BLOCK_Z_ORDER);
    show(std::move(snapshotPart));
    if (!_url.empty()) loadTexture();
}

MapBlockRo::~MapBlockRo() {
    _sprite->destroy();
    // Mirrors the constructor's condition: a block without a path has asked the cache for nothing.
    if (!_url.empty()) TextureCache::get().removeTexture(_url);
}

void MapBlockRo::loadTexture() {
    const auto onLoaded = [this] { show(engine::SpriteFrame(TextureCache::get().getTexture(_url))); };
    TextureCache::get().addGTextureAsync(_url, {this, onLoaded}, ResourceLoader::PRIORITY_MAP_FRONT, true);
    TextureCache::get().setTextureGroup(_url, MapConsts::MapTextureGroupName);
}

void MapBlockRo::show(engine::SpriteFrame frame) {
    _sprite->setSpriteFrame(std::move(frame));
    // Set again with each frame, so that the snapshot's part and the picture fill the same
    // rectangle whatever their pixel sizes.
    _sprite->setContentSize(_size);
}

void MapBlockRo::setUsed(bool isUsed) {
    _isUsed = isUsed;
    // The countdown starts again in full each time the block is marked as used.
    if (isUsed) _remainTime = MapConsts::BlockRemainTime;
}

void MapBlockRo::updateRemainTime(double seconds) {
    if (!_isUsed) _remainTime -= seconds;
}
