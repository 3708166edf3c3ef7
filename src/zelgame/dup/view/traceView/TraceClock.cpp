/*
 * Each countdown step writes the time left on the label before the caller's own step function
 * runs, so that function can rely on the new figure.
 */
#include "zelgame/dup/view/traceView/TraceClock.h"

#include "core/utils/Time.h"
#include "platform/ui/TextWidget.h"

void TraceClock::start(Ptr<zel::TextWidget> label, std::int64_t endTime, std::function<void(std::int64_t)> onStep) {
    _label = std::move(label);
    // An end already past takes no step.
    if (_label) _label->setText(Time::getMSByTime(0));
    _countdown.start(endTime, [this, onStep = std::move(onStep)](std::int64_t left) {
        if (_label) _label->setText(Time::getMSByTime(static_cast<double>(left)));
        if (onStep) onStep(left);
    });
}

void TraceClock::stop() {
    // Stopped first, so that no step writes over the zero.
    _countdown.stop();
    if (_label) _label->setText(Time::getMSByTime(0));
}
