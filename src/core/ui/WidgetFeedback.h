// Gives every button-like widget its bounce under the finger and its click sound.
#pragma once

#include <cstdint>

#include "platform/ui/Events.h"

/// A widget opts out with the parameters "scale_disabled" and "audio_disable", and in with "scale_force".
class WidgetFeedback : public Owner {
public:
    WidgetFeedback(zel::EventSet& globalEvents, std::int64_t now);

    /// When a touch last began on a widget, in whole seconds of the calendar clock.
    std::int64_t getLastTouchTime() const { return _lastTouchTime; }

private:
    void onPressed(const zel::TouchEvent& event);
    void onReleased(const zel::TouchEvent& event);
    void onClicked(const zel::TouchEvent& event);

    std::int64_t _lastTouchTime;
};
