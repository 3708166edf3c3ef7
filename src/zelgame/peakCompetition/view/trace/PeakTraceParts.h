// What the competition's trace panels share: the body that folds away to the left, the experience icons that fly
// from the player to the experience number with its green rise, and the light dots that fly to the box button.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/common/TraceSlide.h"

namespace zel {
class Widget;
class Label;
}  // namespace zel

/// Folding asks for nothing when the panel is already in that state; a cached panel keeps its state.
class PeakTraceFold : public Owner {
public:
    PeakTraceFold(Ptr<zel::Widget> body, Ptr<zel::Widget> opener);

    void setExpanded(bool expanded);
    bool isExpanded() const { return _isExpanded; }

private:
    Ptr<zel::Widget> _body;
    Ptr<zel::Widget> _opener;
    TraceSlide _slide;
    bool _isExpanded = true;
};

/// The experience number and its rise label. The number changes only when the flying icons land.
class PeakExpFlight : public Owner {
public:
    /// `readTotal` gives the model's total at landing.
    PeakExpFlight(Ptr<zel::Label> number, Ptr<zel::Label> rise, std::function<std::int64_t()> readTotal);

    /// Shows the total at once and takes it as the last shown.
    void show(std::int64_t total);
    /// Two icons fly in from the main player.
    void flyIn();
    /// Stops and removes what flies.
    void stop();

private:
    void land();
    void rise(std::int64_t amount);

    Ptr<zel::Label> _number;
    Ptr<zel::Label> _rise;
    std::function<std::int64_t()> _readTotal;
    std::int64_t _shown = 0;
};

namespace PeakLightDots {

/// Three dots fly from near `from` to `button`, which lights up when the last one lands.
void fly(Owner& owner, engine::Vec2 from, Ptr<zel::Widget> button);
/// Stops and removes the dots in flight.
void stop();

}  // namespace PeakLightDots
