// Shows its children only where a stencil node would draw or, inverted, only where it would not.
#pragma once

#include "platform/engine/scene/Node.h"

namespace engine {

/// For an upright rectangle, `setClippingEnabled` of any node is cheaper.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Shared<Node> stencil = {});

    /// The stencil is placed like a child, and its actions run.
    void setStencil(Shared<Node> stencil);
    Ptr<Node> getStencil() const { return _stencil; }
    void setInverted(bool inverted) { _isInverted = inverted; }
    /// Only the stencil's pixels with more alpha than this count; 0 at first.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

protected:
    void drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    Weak<Node> _stencil;
    bool _isInverted = false;
    float _alphaThreshold = 0;
};

}  // namespace engine
