/*
 * Draws a picture over a node's content size: whole, cut to a share, as a fan for the round fills,
 * or as nine slices. The setters store the frame, borders, flips and share, and draw combines them
 * at each visit. Mirroring and stretching go into the draw state, so the cutting works on plain
 * rectangles.
 */
#include "platform/engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/texture/SpriteFrameCache.h"

namespace engine {
namespace {

// Keeps the edge where the fill starts in place: at share 0.25, RightToLeft turns x 0, width 100
// into x 75, width 25. A round fill would be cut in height, so callers sort those out first.
Rect filledPart(const Rect& whole, Fill fill, float share) {
    Rect part = whole;
    (fill == Fill::LeftToRight || fill == Fill::RightToLeft ? part.width : part.height) *= share;
    if (fill == Fill::RightToLeft) part.x = whole.right() - part.width;
    if (fill == Fill::TopToBottom) part.y = whole.top() - part.height;
    return part;
}

bool isRound(Fill fill) {
    return fill == Fill::Clockwise || fill == Fill::CounterClockwise;
}

/// A fan round the middle of the picture that reaches to its edges.
std::vector<Vertex> sector(const SpriteFrame& frame, bool clockwise, float share) {
    constexpr float FULL_TURN = 360;
    constexpr float TO_NEXT_CORNER_OR_MIDPOINT = 45;
    const Rect& box = frame.content;
    const auto vertexAt = [&](Vec2 point) { return Vertex{point, frame.toSource(point)}; };
    const auto edgeAt = [&](float degrees) {
        const Vec2 ray = Affine::rotation(clockwise ? degrees : -degrees).apply(Vec2(0, 1));
        // Puts the ray's end on the border of a square of side 1: at 45 degrees it is (0.5, 0.5).
        // Scaled by the box, that is the box's corner whatever its proportions.
        const Vec2 edge = ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        return vertexAt(box.center() + Vec2(edge.x * box.width, edge.y * box.height));
    };

    std::vector<Vertex> triangles;
    const float end = share * FULL_TURN;
    // No triangle may span a corner, as its straight outer edge would cut it off. A share of 0.3
    // ends at 108 degrees: 0 to 45, 45 to 90, 90 to 108.
    for (float from = 0; from < end; from += TO_NEXT_CORNER_OR_MIDPOINT) {
        const float to = std::min(from + TO_NEXT_CORNER_OR_MIDPOINT, end);
        triangles.insert(triangles.end(), {vertexAt(box.center()), edgeAt(from), edgeAt(to)});
    }
    return triangles;
}

}  // namespace

void drawFilled(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const Rect& target, Fill fill,
                float share) {
    // The negated comparison also stops a NaN share, and an empty size would be divided by below.
    if (!frame || frame.size.isEmpty() || !(share > 0)) return;
    if (share >= 1) return renderer.drawFrame(state, frame, target);

    const DrawState stretched = state.transformed(
        {target.width / frame.size.width, 0, 0, target.height / frame.size.height, target.x, target.y});
    if (isRound(fill)) {
        return renderer.drawTriangles(stretched, frame.texture.get(), sector(frame, fill == Fill::Clockwise, share));
    }
    renderer.drawFramePart(stretched, frame, filledPart({Vec2(), frame.size}, fill, share));
}

Sprite::Sprite() {
    setAnchorPoint(0.5f, 0.5f);
}
Sprite::Sprite(const std::string& picture) : Sprite() {
    setPicture(picture);
}
Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setSpriteFrame(std::move(frame));
}

void Sprite::setPicture(const std::string& nameOrPath) {
    setSpriteFrame(Director::get().spriteFrames().getPicture(nameOrPath));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    _frame = std::move(frame);
    // Only borders set on the sprite keep the size, not the frame's own.
    if (!_borders || getContentSize().isEmpty()) setContentSize(_frame.size);
}

void Sprite::setCapInsets(const Rect& middle) {
    // As y counts downwards here, top() is the lower edge: in a picture 30 high, a middle at y 8
    // and 12 high leaves 8 above and 10 below.
    _borders = Insets{middle.x, middle.y, _frame.size.width - middle.right(), _frame.size.height - middle.top()};
}

void Sprite::setFillShare(float share) {
    _fillShare = share > 0 ? std::min(share, 1.0f) : 0;
}

Color Sprite::getPixelRGBA(Vec2 point) const {
    const Size size = getContentSize();
    if (!_frame || size.isEmpty()) return Color::clear();
    // Mirroring is its own inverse: in a width of 100, 30 goes to 70 and back.
    const Vec2 unflipped = flipping().apply(point);
    const Vec2 natural{unflipped.x * _frame.size.width / size.width, unflipped.y * _frame.size.height / size.height};
    if (!_frame.content.contains(natural)) return Color::clear();
    const Vec2 pixel = _frame.toSource(natural);
    // A point on the far edge would fall one past the last pixel: a source from 10, 20 wide, ends
    // at column 29.
    return _frame.texture->getPixel(floorToInt(std::min(pixel.x, _frame.source.right() - 1)),
                                    floorToInt(std::min(pixel.y, _frame.source.top() - 1)));
}

Affine Sprite::flipping() const {
    const Size size = getContentSize();
    return Affine::translation({_isFlippedX ? size.width : 0, _isFlippedY ? size.height : 0}) *
           Affine::scaling(_isFlippedX ? -1 : 1, _isFlippedY ? -1 : 1);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const auto& borders = _borders ? _borders : _frame.borders;
    // The fill is mirrored too, so a LeftToRight bar flipped in x grows from the right.
    const DrawState flipped = _isFlippedX || _isFlippedY ? state.transformed(flipping()) : state;
    if (borders && !isRound(_fill)) {
        // A sliced bar gets shorter instead of being cut, and so keeps both its ends.
        renderer.drawNineSlice(flipped, _frame, filledPart(getLocalBounds(), _fill, _fillShare), *borders);
    } else {
        drawFilled(renderer, flipped, _frame, getLocalBounds(), _fill, _fillShare);
    }
}

}  // namespace engine
