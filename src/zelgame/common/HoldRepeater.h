// Press-and-hold buttons: an act at the touch, repeated while the finger stays, in a rhythm that the caller gives.
#pragma once

#include <functional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

class HoldRepeater : public Owner {
public:
    /// After a hold of so many seconds, how long until the next act.
    using Rhythm = std::function<double(double secondsHeld)>;

    struct Options {
        Rhythm rhythm;
        /// A move of the finger ends the hold too, not only a lift or leaving the button.
        bool endOnMove = true;
    };

    /// The act hears how long the finger has been down, 0 at the touch, and answers false to end the hold.
    using Act = std::function<bool(double secondsHeld)>;

    /// A button bound again takes the new act.
    void bind(Ptr<zel::Widget> button, Act act, Options options);
    /// Ends the hold that runs, if any. A window calls it when it closes, since the lift may never come then.
    void stop() { _pending.dropCallbacks(); }

private:
    void repeat(const Act& act, const Rhythm& rhythm, double secondsHeld);

    Owner _pending;
};
