// Icons that fly from a place to the fill of a bar and, when the last has arrived, the bar's short glow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}  // namespace zel

struct BarFlightOptions {
    int count = 8;
    std::string picture = "hud_expbarhead.png";
    float scale = 2;
    /// Each icon starts this far at most, in whole units on each axis, from the starting point.
    int scatter = 80;
    double seconds = 0.5;
};

/// A page holds one as a member and calls `stop` when it is deactivated.
class BarFlight {
public:
    static constexpr auto GLOW_SHADER = "ZEL_HL";
    static constexpr double GLOW_SECONDS = 0.5;

    /// Where a bar stands filled to `value` of `maximum`, in derived units: its left edge plus its width times the
    /// share, at half its height. An empty maximum puts it at the left edge; a value above the maximum at the right.
    static engine::Vec2 fillPoint(zel::Widget& bar, double value, double maximum);

    /// The icons go above everything in `container`; `onLast` runs when the last one has arrived.
    void fly(Ptr<zel::Widget> container, engine::Vec2 from, engine::Vec2 to, const BarFlightOptions& options,
             std::function<void()> onLast);
    /// The bar glows, and takes its plain look back after a while.
    void glow(Ptr<zel::Widget> bar);
    int flyingCount() const { return _flying; }

    /// Removes the icons in flight and ends a glow: nothing of a flight runs after.
    void stop();

private:
    Owner _callbacks;
    int _flying = 0;
    std::vector<Weak<zel::Widget>> _icons;
    Weak<zel::Widget> _glowing;
};
