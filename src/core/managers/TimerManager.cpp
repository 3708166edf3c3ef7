/*
 * Each update advances the clock, then runs delayed calls, one split batch, every-frame entries
 * and interval timers, in that order. Both tables take ids from one counter, so an id also tells
 * how recent an entry is. Callbacks all go through `run`, which guards them.
 */
#include "core/managers/TimerManager.h"

#include "platform/base/Guard.h"

TimerId TimerManager::addTimer(Call call, double interval, int count) {
    return _timers.add(++_lastId, {std::move(call), interval, count});
}

TimerId TimerManager::addEachFrame(Call call) {
    return _eachFrame.add(++_lastId, {std::move(call)});
}

void TimerManager::delayToNextFrame(Call call) {
    currentBucket().push_back(std::move(call));
}

void TimerManager::splitToFrames(std::vector<Call> calls, int perFrame) {
    ensure(perFrame >= 1, "splitToFrames needs at least one call a frame");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // With two a frame, five calls land in batches 0, 0, 1, 1, 2.
        const std::size_t batch = i / perFrame;
        if (batch == _splitBatches.size()) _splitBatches.emplace_back();
        _splitBatches[batch].push_back(std::move(calls[i]));
    }
}

void TimerManager::update(double delta) {
    _currentTime += delta;
    _deltaTime = delta;
    ++_currentFrame;

    // Entries added by callbacks get higher ids and wait for the next update.
    const TimerId lastId = _lastId;
    for (const Call& call : std::exchange(currentBucket(), {})) run(call);
    runNextBatch();
    _eachFrame.visitUpTo(lastId, [this](TimerId, const EachFrame& entry) { run(entry.callback); });
    _timers.visitUpTo(lastId, [this](TimerId id, IntervalTimer& timer) { step(id, timer); });
}

void TimerManager::run(const Call& call) const {
    guarded([&] { call(_deltaTime); });
}

void TimerManager::runNextBatch() {
    if (_splitBatches.empty()) return;
    // Taken out first, since a call may itself queue more batches.
    const auto batch = std::move(_splitBatches.front());
    _splitBatches.erase(_splitBatches.begin());
    for (const Call& call : batch) run(call);
}

void TimerManager::step(TimerId id, IntervalTimer& timer) {
    timer.elapsed += _deltaTime;
    if (!(timer.elapsed > timer.interval)) return;
    // At interval 1, an elapsed 2.5 fires once and leaves 1.5, which fires again next frame.
    timer.elapsed -= timer.interval;
    if (timer.count != FOREVER && --timer.count <= 0) _timers.remove(id);
    run(timer.callback);
}
