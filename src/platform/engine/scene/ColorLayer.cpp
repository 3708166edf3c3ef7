/*
 * Fills the node's local bounds with a colour of its own.
 */
#include "platform/engine/scene/ColorLayer.h"

#include "platform/engine/render/Renderer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(state, getLocalBounds(), _fill);
}

}  // namespace engine
