// One picture within a texture. A frame without a texture draws nothing.
#pragma once

#include <optional>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/engine/texture/Texture.h"

namespace engine {

struct SpriteFrame {
    Shared<Texture> texture;
    /// In the texture's pixels, from its top left corner.
    Rect source;
    /// The picture's natural size, before clear margins were trimmed off.
    Size size;
    /// Where the source's pixels lie within that size, y up.
    Rect content;
    /// The nine-slice borders that the picture was made for, in the units of `size`.
    std::optional<Insets> borders;

    SpriteFrame() = default;
    /// The whole texture, or a rectangle of it.
    explicit SpriteFrame(Shared<Texture> whole);
    SpriteFrame(Shared<Texture> of, const Rect& part);

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool isPlaceholder() const { return texture && texture->isPlaceholder(); }
    /// The texture pixel under a point of the natural size.
    Vec2 toSource(Vec2 point) const;
};

}  // namespace engine
