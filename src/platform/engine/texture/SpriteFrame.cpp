/*
 * Ties a picture's natural rectangle, y up, to the texture pixels that hold it, y down.
 */
#include "platform/engine/texture/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Shared<Texture> whole) : SpriteFrame(whole, whole ? whole->getRect() : Rect()) {}

SpriteFrame::SpriteFrame(Shared<Texture> of, const Rect& part)
    : texture(std::move(of)), source(part), size(part.size()), content(Vec2(), size) {
    // Beyond the texture's edge lie other pictures of its page.
    if (!texture) return;
    source = part.intersection(texture->getRect());
    // For a part 100 high from y 0 on a texture 80 high, the content starts at 100 - 80 = 20,
    // leaving the lower 20 clear.
    content = {source.x - part.x, part.top() - source.top(), source.width, source.height};
}

Vec2 SpriteFrame::toSource(Vec2 point) const {
    if (content.isEmpty()) return source.origin();
    return {source.x + (point.x - content.x) * source.width / content.width,
            source.y + (content.top() - point.y) * source.height / content.height};
}

}  // namespace engine
