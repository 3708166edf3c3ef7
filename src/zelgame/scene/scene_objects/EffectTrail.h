// Effects that are left on the ground behind something that moves, no closer together than a spacing.
#pragma once

#include <optional>

#include "platform/engine/math/Geometry.h"

class EffectTrail {
public:
    explicit EffectTrail(double spacing) : _spacing(spacing) {}

    /// Shows the effect unless the last one lies nearer than the spacing.
    void leave(int effectId, engine::Vec2 point);
    /// The next effect shows wherever it is.
    void reset() { _last.reset(); }

private:
    double _spacing;
    std::optional<engine::Vec2> _last;
};
