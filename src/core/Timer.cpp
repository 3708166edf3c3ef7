/*
 * Passes timed callbacks to the engine: `Timer` puts them on the scheduler, while
 * `performWithDelay` runs them as an action of a node.
 */
#include "core/Timer.h"

#include "platform/base/Guard.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/scene/Node.h"

TimerId Timer::delayCallback(double delay, Call callback) {
    return _scheduler.scheduleOnce(std::move(callback), delay);
}

TimerId Timer::setTimer(double interval, Call callback) {
    return _scheduler.schedule(std::move(callback), interval);
}

void Timer::killTimer(TimerId id) {
    _scheduler.unschedule(id);
}

std::uint64_t performWithDelay(Ptr<engine::Node> node, Callback<> callback, double delay) {
    using namespace engine::action;
    ensure(static_cast<bool>(node), "node is nil");
    // This number comes from `runAction`, not from the scheduler, so it is no id for `killTimer`.
    return node->runAction(sequence({engine::action::delay(delay), call(std::move(callback))}));
}
