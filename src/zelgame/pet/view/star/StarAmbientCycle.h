// The ambient effects of the star pulse page, one after another without end: a meteor or a rotating star, never the
// same index twice running. The page plays what it chooses and asks again once that has finished.
#pragma once

#include <functional>

#include "platform/engine/math/Geometry.h"

class StarAmbientCycle {
public:
    enum class Kind { Meteor, RotatingStar };
    struct Choice {
        Kind kind = Kind::Meteor;
        /// 1 to 3.
        int index = 1;
    };
    struct Path {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    static constexpr double METEOR_SECONDS = 0.8;
    static constexpr double PAUSE_SECONDS = 3;

    /// `draw(low, high)` gives a whole number from low to high.
    Choice next(const std::function<int(int, int)>& draw);
    /// Where meteor `index` crosses a page of that size, on a line that falls to the right.
    static Path meteorPath(int index, engine::Size page);

private:
    /// Shared by both kinds.
    int _lastIndex = 0;
};
