// A node that shows one picture over its content size: whole, as nine slices, or partly filled.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/Node.h"
#include "platform/engine/texture/SpriteFrame.h"

namespace engine {

/// The direction in which a partly filled picture grows. The round ones start at the top.
enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// Draws a share, 0 to 1, of a picture stretched over the target. For nodes that paint their own parts.
void drawFilled(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const Rect& target, Fill fill,
                float share);

/// Anchored at its centre. Setting a picture also sets the content size to its natural size, unless it was
/// given borders.
class Sprite : public Node {
public:
    Sprite();
    /// A sheet frame's name or a picture's path.
    explicit Sprite(const std::string& picture);
    explicit Sprite(SpriteFrame frame);

    void setPicture(const std::string& nameOrPath);
    void setSpriteFrame(SpriteFrame frame);
    const SpriteFrame& getSpriteFrame() const { return _frame; }
    void setTexture(Shared<Texture> texture) { setSpriteFrame(SpriteFrame(std::move(texture))); }
    /// The rectangle is in pixels from the texture's top left corner.
    void setTextureWithRect(Shared<Texture> texture, const Rect& rect) { setSpriteFrame({std::move(texture), rect}); }
    const Shared<Texture>& getTexture() const { return _frame.texture; }

    /// These mirror the picture in place, and not the children.
    void setFlippedX(bool flipped) { _isFlippedX = flipped; }
    void setFlippedY(bool flipped) { _isFlippedY = flipped; }
    bool isFlippedX() const { return _isFlippedX; }
    bool isFlippedY() const { return _isFlippedY; }

    /// Nine-slice: these borders keep their size and the rest stretches. Without any, the frame's own hold.
    void setBorders(std::optional<Insets> borders) { _borders = borders; }
    const std::optional<Insets>& getBorders() const { return _borders; }
    /// The same, given as the stretchable middle of the present picture, from its top left corner.
    void setCapInsets(const Rect& middle);

    void setFill(Fill fill) { _fill = fill; }
    /// How much of the picture shows, from 0 to 1.
    void setFillShare(float share);
    float getFillShare() const { return _fillShare; }

    /// The picture's colour at a point of the node's space, taking it as unsliced; clear outside.
    Color getPixelRGBA(Vec2 point) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Affine flipping() const;

    SpriteFrame _frame;
    std::optional<Insets> _borders;
    Fill _fill = Fill::LeftToRight;
    float _fillShare = 1;
    bool _isFlippedX = false;
    bool _isFlippedY = false;
};

}  // namespace engine
