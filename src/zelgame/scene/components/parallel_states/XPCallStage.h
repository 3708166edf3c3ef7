// The darkened screen on which the XP call opens. While it is up, the map and the windows take no touches.
#pragma once

#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"

class EffectAnimationRo;

namespace engine {
class Node;
}

class XPCallStage {
public:
    /// The seconds that `shrinkCircle` takes.
    static constexpr double FadeOutAnimationTime = 0.3;

    void open();
    void showCircle(engine::Vec2 center);
    void shrinkCircle();
    /// Does nothing unless it is open.
    void close();
    bool isOpen() const { return _isOpen; }

private:
    Weak<engine::Node> _darkLayer;
    Shared<EffectAnimationRo> _bottomCircleEffect;
    bool _isOpen = false;
};
