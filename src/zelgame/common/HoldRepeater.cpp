/*
 * Turns a button's touch events into a chain of one-shot timers, each started only after the act
 * before it returned true. Lifting or leaving drops the pending one.
 */
#include "zelgame/common/HoldRepeater.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/ui/Widget.h"

void HoldRepeater::bind(Ptr<zel::Widget> button, Act act, Options options) {
    button->subscribeEvent(zel::TouchBegan, {this, [this, act, rhythm = options.rhythm] {
                                                 stop();
                                                 if (act(0)) repeat(act, rhythm, 0);
                                             }});
    button->subscribeEvent(zel::TouchEnded, {this, &HoldRepeater::stop});
    button->subscribeEvent(zel::TouchLeaved, {this, &HoldRepeater::stop});
    if (options.endOnMove) button->subscribeEvent(zel::TouchMoved, {this, &HoldRepeater::stop});
}

void HoldRepeater::repeat(const Act& act, const Rhythm& rhythm, double secondsHeld) {
    const double wait = rhythm(secondsHeld);
    // The lambda copies the act and rhythm, as the references may not outlive this call. With
    // waits of 0.5 and 0.2, the act hears 0, 0.5, 0.7.
    game().timer().delayCallback(wait, {_pending, [=, this] {
                                            if (act(secondsHeld + wait)) repeat(act, rhythm, secondsHeld + wait);
                                        }});
}
