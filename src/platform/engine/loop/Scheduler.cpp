/*
 * Advances time for ticking nodes and then for scheduled callbacks. Either may add or remove items
 * while a list is being walked, so removal just marks an entry or clears a slot, and `update`
 * tidies up after each walk. Additions go at the end, beyond the count taken at the start.
 */
#include "platform/engine/loop/Scheduler.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/scene/Node.h"

namespace engine {

ScheduleId Scheduler::schedule(Callback<void(double)> callback, double interval) {
    return add(std::move(callback), interval, true);
}

ScheduleId Scheduler::scheduleOnce(Callback<void(double)> callback, double delay) {
    return add(std::move(callback), delay, false);
}

ScheduleId Scheduler::add(Callback<void(double)> callback, double interval, bool repeats) {
    // Each entry has its own allocation, so the one being run stays put when its callback
    // schedules more and the list grows.
    _entries.push_back(std::make_unique<Entry>(Entry{.id = ++_lastId,
                                                     .callback = std::move(callback),
                                                     .interval = interval,
                                                     .untilDue = interval,
                                                     .repeats = repeats}));
    return _lastId;
}

void Scheduler::unschedule(ScheduleId id) {
    for (const auto& entry : _entries) entry->isEnded |= entry->id == id;
}

void Scheduler::update(double realSeconds) {
    const double seconds = realSeconds * _timeScale;
    // Counted before the nodes tick, so what they schedule also waits for the next frame.
    const std::size_t count = _entries.size();
    tickNodes(seconds);
    for (std::size_t index = 0; index < count; ++index) advance(*_entries[index], seconds);

    // What a callback captured may use the scheduler as it is freed, so the list must be in order by then.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : _entries) {
        if (entry->isEnded || !entry->callback) ended.push_back(std::move(entry));
    }
    if (!ended.empty()) std::erase(_entries, nullptr);
}

void Scheduler::advance(Entry& entry, double seconds) {
    constexpr double ROUNDING = 1e-7;
    entry.sinceCall += seconds;
    entry.untilDue -= seconds;
    if (entry.isEnded || entry.untilDue > ROUNDING) return;

    // Keeps its beat, but does not catch up on the calls that a long frame missed.
    entry.untilDue += entry.interval;
    // With an interval of 1 and frames of 0.4, the third brings `untilDue` to -0.2: the callback
    // is told 1.2 and is next due in 0.8. A frame of 2.5 would leave -0.5, so the wait restarts at
    // 1.
    if (entry.untilDue <= 0) entry.untilDue = entry.interval;
    // Set before the call, so that an `unschedule` made inside the callback is not overwritten.
    entry.isEnded = !entry.repeats;
    guarded([&] { entry.callback(std::exchange(entry.sinceCall, 0)); });
}

void Scheduler::startTicking(Node& node) {
    node._tickSlot = countOf(_tickingNodes);
    _tickingNodes.push_back(&node);
}

// The node must be ticking, as its slot is used as an index.
void Scheduler::stopTicking(Node& node) {
    _tickingNodes[std::exchange(node._tickSlot, Node::NOT_TICKING)] = nullptr;
}

void Scheduler::tickNodes(double seconds) {
    for (std::size_t index = 0, count = _tickingNodes.size(); index < count; ++index) {
        if (Node* const node = _tickingNodes[index]) node->tick(seconds);
    }
    if (std::erase(_tickingNodes, nullptr) == 0) return;
    // Closing the gaps moved the later nodes: in a list of A, null, C, the slot of C goes from 2
    // to 1.
    for (int slot = 0; slot < countOf(_tickingNodes); ++slot) _tickingNodes[slot]->_tickSlot = slot;
}

}  // namespace engine
