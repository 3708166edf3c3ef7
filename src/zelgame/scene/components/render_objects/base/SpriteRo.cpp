/*
 * Wraps an engine sprite node and gives it a picture from a frame name, a ready texture or a file,
 * the last by way of the texture cache. loadTexture either fills the cache at once or asks for the
 * file in the background, and both ways end in setTexture. The factories make the object first and
 * set its picture next; the nine-slice ones then add the cap insets and the size.
 */
#include "zelgame/scene/components/render_objects/base/SpriteRo.h"

#include "core/base/TextureCache.h"

SpriteRo::SpriteRo() : BaseRo(makeShared<engine::Sprite>()) {}

Shared<SpriteRo> SpriteRo::new_FrameName(const std::string& frameName) {
    const auto made = makeRo<SpriteRo>();
    made->setSpriteFrameByName(frameName);
    return made;
}

Shared<SpriteRo> SpriteRo::new_TextureName(const std::string& path, PictureLoad load) {
    const auto made = makeRo<SpriteRo>();
    made->loadTexture(path, std::move(load));
    return made;
}

void SpriteRo::loadTexture(const std::string& path, PictureLoad load) {
    // Drops what waits on an earlier background load, so a slow old file cannot replace the
    // picture asked for now.
    _load.dropCallbacks();
    TextureCache& cache = TextureCache::get();
    if (load.isSync) {
        if (!cache.getTexture(path)) cache.addGTextureSync(path, load.isCsprite);
        return setTexture(cache.getTexture(path));
    }
    // The texture is looked up by its path again when the load ends, and it is set before onLoaded
    // runs, so that callback finds the new picture in place.
    const auto show = [this, path, onLoaded = std::move(load.onLoaded)] {
        if (isDestroyed()) return;
        setTexture(TextureCache::get().getTexture(path));
        onLoaded();
    };
    cache.addGTextureAsync(path, {_load, show}, load.priority, load.isCsprite);
}

void SpriteRo::setSpriteFrame(engine::SpriteFrame frame) {
    if (!isDestroyed()) sprite()->setSpriteFrame(std::move(frame));
}

void SpriteRo::setSpriteFrameByName(const std::string& frameName) {
    if (!isDestroyed()) sprite()->setPicture(frameName);
}

void SpriteRo::setTextureWithRect(Shared<engine::Texture> texture, std::optional<engine::Rect> rect) {
    if (!rect) return setTexture(std::move(texture));
    setSpriteFrame({std::move(texture), *rect});
}

void SpriteRo::shader(const std::string& name, const Shader::Values& values) {
    Shader::setShader(getNode(), name, values);
}

void SpriteRo::setAnchorPoint(float x, float y) {
    if (!isDestroyed()) sprite()->setAnchorPoint(x, y);
}

void SpriteRo::setFlipX(bool flipped) {
    if (!isDestroyed()) sprite()->setFlippedX(flipped);
}

Shared<Sprite9Ro> Sprite9Ro::new_FrameName(const std::string& frameName, engine::Size size, engine::Rect capInsets) {
    const auto made = makeRo<Sprite9Ro>();
    made->setSpriteFrameByName(frameName);
    made->slice(size, capInsets);
    return made;
}

Shared<Sprite9Ro> Sprite9Ro::new_TextureName(const std::string& path, engine::Size size, engine::Rect capInsets) {
    const auto made = makeRo<Sprite9Ro>();
    // This overload loads synchronously, so the picture is there before slice sets the insets and
    // the size.
    made->setTexture(path);
    made->slice(size, capInsets);
    return made;
}

void Sprite9Ro::slice(engine::Size size, engine::Rect capInsets) {
    sprite()->setCapInsets(capInsets);
    setContentSize(size);
}

void Sprite9Ro::setContentSize(engine::Size size) {
    if (!isDestroyed()) sprite()->setContentSize(size);
}
