// Render objects that show one picture: as it is, or stretched in nine slices.
#pragma once

#include <string>

#include "core/base/Shader.h"
#include "core/managers/ResourceLoader.h"
#include "platform/base/Callback.h"
#include "platform/engine/scene/Sprite.h"
#include "zelgame/scene/components/render_objects/base/BaseRo.h"

/// How the file of a sprite is loaded.
struct PictureLoad {
    /// Picture 0 of a ".csprite" file.
    bool isCsprite = false;
    bool isSync = false;
    int priority = ResourceLoader::PRIORITY_ROLE;
    /// Only for a load in the background.
    Callback<> onLoaded{};
};

/// Anchored at its centre.
class SpriteRo : public BaseRo {
public:
    SpriteRo();
    static Shared<SpriteRo> new_FrameName(const std::string& frameName);
    static Shared<SpriteRo> new_TextureName(const std::string& path, PictureLoad load = {});

    /// Shows the file once it is there, unless the sprite has ended or was given another by then.
    void loadTexture(const std::string& path, PictureLoad load = {});
    void setSpriteFrame(engine::SpriteFrame frame);
    void setSpriteFrameByName(const std::string& frameName);
    const engine::SpriteFrame& getSpriteFrame() const { return sprite()->getSpriteFrame(); }
    void setTexture(Shared<engine::Texture> texture) { setSpriteFrame(engine::SpriteFrame(std::move(texture))); }
    void setTexture(const std::string& path) { loadTexture(path, {.isSync = true}); }
    void setTextureWithRect(Shared<engine::Texture> texture, std::optional<engine::Rect> rect = {});
    const Shared<engine::Texture>& getTexture() const { return sprite()->getTexture(); }

    void shader(const std::string& name, const Shader::Values& values = {});
    engine::Color getPixelRGBA(engine::Vec2 point) const { return sprite()->getPixelRGBA(point); }
    engine::Size getContentSize() const { return sprite()->getContentSize(); }
    void setAnchorPoint(float x, float y);
    void setFlipX(bool flipped) override;

    Ptr<engine::Sprite> sprite() const { return static_cast<engine::Sprite*>(getNode().get()); }

private:
    Owner _load;
};

/// The corners keep their size; the cap insets are the middle that stretches.
class Sprite9Ro : public SpriteRo {
public:
    static Shared<Sprite9Ro> new_FrameName(const std::string& frameName, engine::Size size, engine::Rect capInsets);
    /// Loads the file at once.
    static Shared<Sprite9Ro> new_TextureName(const std::string& path, engine::Size size, engine::Rect capInsets);

    void setContentSize(engine::Size size);

private:
    void slice(engine::Size size, engine::Rect capInsets);
};
