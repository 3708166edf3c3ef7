// A button that is disabled and grey while a cooldown runs, its label counting the seconds left.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ptr.h"
#include "zelgame/common/ServerCountdown.h"

namespace zel {
class TextWidget;
class Widget;
}  // namespace zel

class ButtonCooldown {
public:
    /// When the button comes back: with the step that shows 0, or one step later.
    enum class EndAt { Zero, TickAfterZero };

    /// `holder` is the window of the button; `label` is the text that counts (the button itself, or a label on it);
    /// `restText` is its text at rest.
    ButtonCooldown(const Owner& holder, Ptr<zel::Widget> button, Ptr<zel::TextWidget> label, std::string restText,
                   EndAt endAt);

    /// Counts to a server time; a time kept elsewhere resumes a cooldown that began before the window opened.
    void start(std::int64_t endTime);
    /// The button is back at once.
    void stop();
    bool isCooling() const { return _countdown.isRunning(); }

private:
    void showSeconds(std::int64_t secondsLeft);

    Ptr<zel::Widget> _button;
    Ptr<zel::TextWidget> _label;
    std::string _restText;
    EndAt _endAt;
    ServerCountdown _countdown;
};
