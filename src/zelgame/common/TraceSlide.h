// A trace panel's body that slides out to the left of the screen and back to where it stood.
#pragma once

#include <optional>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}

/// The home position is taken at the first slide, so that however often the panel goes out and comes back it comes
/// back to exactly where it first stood. Each move takes 0.2 s unless said otherwise; a move started during another
/// replaces it.
class TraceSlide {
public:
    static constexpr double MOVE_SECONDS = 0.2;

    explicit TraceSlide(Ptr<zel::Widget> body, double moveSeconds = MOVE_SECONDS)
        : _body(std::move(body)), _moveSeconds(moveSeconds) {}

    /// Moves the body left of its home position by `offset`, then runs `onEnd`.
    void slideOut(float offset, Callback<> onEnd = {});
    /// Moves the body back to its home position, then runs `onEnd`.
    void slideBack(Callback<> onEnd = {});
    /// Slides out when in view, back when out; `onOut` or `onBack` at the end of the move.
    void toggle(float offset, Callback<> onOut, Callback<> onBack);

    bool isOut() const { return _isOut; }
    /// Puts the body at its home position at once (a panel opened again); nothing before the first slide.
    void resetHome();

private:
    void moveTo(engine::Vec2 goal, Callback<> onEnd);
    engine::Vec2 home();

    Ptr<zel::Widget> _body;
    double _moveSeconds;
    std::optional<engine::Vec2> _home;
    bool _isOut = false;
};
