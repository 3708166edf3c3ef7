// The floating joystick, with the experience numbers and the GM button beside it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/HudBottomLeft.h"

class HudJoystickView : public View<layout::HudBottomLeft> {
public:
    using View::View;

    void active() { showExpView(); }

    /// Whether the stick has left its dead zone.
    bool isStartMove() const { return _startMove; }
    /// Where the player will be in a while if the stick is held as it is.
    std::optional<engine::Vec2> getMovePt() const;
    void showExpView();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;
    void onUpdate(double seconds) override;

    void onTouchMoved(const zel::TouchEvent& touch);
    void beginSteering(engine::Vec2 point);
    void moveStick(engine::Vec2 point);
    void releaseStick();
    std::optional<engine::Vec2> pointAhead(double seconds) const;

    void onExpChange();
    void showNextGain();

    /// The base's centre, while a touch is taken as steering.
    std::optional<engine::Vec2> _moveBeginPos;
    engine::Vec2 _restPos;
    engine::Vec2 _moveDir;
    bool _startMove = false;
    bool _isFirstMove = false;

    std::deque<std::int64_t> _tipMsg;
    bool _isLeftRunning = false;
};
