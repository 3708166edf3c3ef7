// The countdown after which a task window acts by itself.
#pragma once

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/base/Callback.h"

class SecondsLeft {
public:
    /// `show` hears the seconds at once and after each; at 0 `onEnd` follows. Replaces a countdown that runs.
    void start(int seconds, Callback<void(int)> show, Callback<> onEnd) {
        stop();
        _left = seconds;
        show(_left);
        _timer = game().timer().setTimer(1, {_owner, [this, show, onEnd] {
                                                 show(--_left);
                                                 if (_left > 0) return;
                                                 const Callback<> end = onEnd;
                                                 stop();
                                                 end();
                                             }});
    }
    void stop() {
        if (isRunning()) game().timer().killTimer(_timer);
        _timer = 0;
    }
    bool isRunning() const { return _timer != 0; }
    void cutTo(int seconds) { _left = _left > seconds ? seconds : _left; }

private:
    Owner _owner;
    TimerId _timer = 0;
    int _left = 0;
};
