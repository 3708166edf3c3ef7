// The time left of a run, as minutes and seconds, on a label, once a second against the server's clock.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Ptr.h"
#include "zelgame/common/ServerCountdown.h"

namespace zel {
class TextWidget;
}

class TraceClock {
public:
    /// `holder` is the window of the label.
    explicit TraceClock(const Owner& holder) : _countdown(holder) {}

    /// Shows the time left to the end time, never below 00:00; `onStep` follows each step.
    void start(Ptr<zel::TextWidget> label, std::int64_t endTime, std::function<void(std::int64_t)> onStep = {});
    /// Stands still at 00:00.
    void stop();
    /// Stands still at the figure it shows.
    void halt() { _countdown.stop(); }
    bool isRunning() const { return _countdown.isRunning(); }

private:
    ServerCountdown _countdown;
    Ptr<zel::TextWidget> _label;
};
