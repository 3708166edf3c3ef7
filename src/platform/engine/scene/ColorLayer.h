// A rectangle of one colour.
#pragma once

#include "platform/engine/scene/Node.h"

namespace engine {

/// The fill is not the node's tint, so it does not pass on to the children.
class ColorLayer : public Node {
public:
    ColorLayer(const Color& fill, Size size) : _fill(fill) { setContentSize(size); }

    void setFillColor(const Color& fill) { _fill = fill; }
    const Color& getFillColor() const { return _fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color _fill;
};

}  // namespace engine
