/*
 * Draws the stencil between `beginStencil` and `useStencil`, then the node and its children
 * limited by the marks, up to `endStencil`.
 */
#include "platform/engine/scene/ClippingNode.h"

#include "platform/base/Guard.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode(Shared<Node> stencil) {
    setStencil(std::move(stencil));
}

void ClippingNode::setStencil(Shared<Node> stencil) {
    if (_stencil && _stencil->isDescendantOf(*this)) _stencil->getParent()->removeFromParent(false);
    _stencil = stencil.get();
    if (!stencil) return;
    // Below a hidden child the stencil runs, but is neither drawn nor touched with the others.
    const auto holder = add<Node>();
    holder->setVisible(false);
    holder->addChild(stencil);
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    renderer.beginStencil(_isInverted, _alphaThreshold);
    // Only the transform is handed on, so this node's tint and opacity do not change which pixels
    // pass the threshold.
    if (_stencil) _stencil->visit(renderer, {.transform = own.transform});
    renderer.useStencil();
    guarded([&] { Node::drawTree(renderer, own, forChildren); });
    renderer.endStencil();
}

}  // namespace engine
