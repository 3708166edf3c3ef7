// The bond box's wish bar: the points collected against the limit, the pulse and the claim tag while the wish is
// full, and the flight of a draw's wish points from the drawn slot down a parabola into the bar.
#pragma once

#include <functional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}  // namespace zel
namespace layout {
struct LottryBox;
}  // namespace layout

class BondWishBar {
public:
    static constexpr auto FLIGHT_PICTURE = "ui/other/exp.png";
    /// How far the picture falls a frame.
    static constexpr float FALL_STEP = 10;

    /// Where the picture stands for a fall left of `dy` above the target, on the parabola through `dx, dy0` with its
    /// vertex at the target; straight down when the start stands right above or below it.
    static engine::Vec2 parabolaPoint(engine::Vec2 start, float dy);

    BondWishBar(Ptr<zel::Widget> light, Ptr<zel::Widget> tag, std::function<void()> redraw)
        : _light(light), _tag(tag), _redraw(std::move(redraw)) {}

    /// The full-wish look: on at or above the limit, off below.
    void showFull(bool isFull);
    /// Flies from `from` to `to` (screen points) on `layer`, then pulses the light and redraws; `onEnd` after.
    void fly(Ptr<zel::Widget> layer, engine::Vec2 from, engine::Vec2 to, std::function<void()> onEnd);
    void stop();
    bool isFlying() const { return _picture.get() != nullptr; }
    /// One frame of the flight.
    void step();

private:
    void land();

    Ptr<zel::Widget> _light;
    Ptr<zel::Widget> _tag;
    std::function<void()> _redraw;
    std::function<void()> _onEnd;
    bool _isPulsing = false;
    engine::Vec2 _start{};
    engine::Vec2 _target{};
    float _dy = 0;
    Weak<zel::Widget> _picture;
    Owner _steps;
};
