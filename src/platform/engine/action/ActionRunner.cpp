/*
 * Runs a node's actions frame by frame and drops those that have ended or been stopped.
 */
#include "platform/engine/action/ActionRunner.h"

#include "platform/base/Guard.h"
#include "platform/engine/action/ActionStep.h"

namespace engine {

ActionId ActionRunner::start(Action action, int tag) {
    _running.push_back(std::make_unique<Running>(Running{std::move(action), ++_lastId, tag}));
    return _lastId;
}

void ActionRunner::advance(Node& node, double seconds) {
    _isAdvancing = true;
    // The count is taken beforehand and `sweep` waits until the loop is over, so a callback may
    // start or stop actions without shifting the indices.
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        Running& running = *_running[index];
        if (running.isStopped) continue;
        bool goesOn = false;
        guarded([&] { goesOn = !running.action.step().advance({node, running.isStopped}, seconds); });
        running.isStopped |= !goesOn;
    }
    _isAdvancing = false;
    sweep();
}

void ActionRunner::sweep() {
    if (!_isAdvancing) std::erase_if(_running, [](const auto& running) { return running->isStopped; });
}

}  // namespace engine
