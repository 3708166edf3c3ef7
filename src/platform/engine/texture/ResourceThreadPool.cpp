/*
 * Moves each request from its level's queue through `startNext` to a worker, then into `finished`,
 * from where `deliver` takes it and `report` calls back. The callback never travels along: it
 * stays in `onDone` under the request's id, touched by the logic thread alone. One mutex guards
 * what the workers share, and it is released while work or callbacks run, so a callback may submit
 * again. Without workers, `deliver` takes requests straight from the queues.
 */
#include "platform/engine/texture/ResourceThreadPool.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/Guard.h"

namespace engine {

struct ResourceThreadPool::State {
    struct Request {
        std::uint64_t id;
        int level;
        std::function<void()> work;
    };
    struct Level {
        std::deque<Request> waiting;
        int started = 0;
        int limit = std::numeric_limits<int>::max();
    };

    static int levelOf(int priority) {
        // Priority -5 becomes level 0 and -1 level 4; what is still out of range is clamped, so 9
        // also becomes 4.
        return std::clamp(priority < 0 ? priority + PRIORITY_COUNT : priority, 0, PRIORITY_COUNT - 1);
    }

    /// The most urgent request that may start, of those submitted up to an id. The caller holds the lock.
    std::optional<Request> startNext(std::uint64_t newestId = std::numeric_limits<std::uint64_t>::max()) {
        for (Level& level : levels) {
            const auto next =
                std::ranges::find_if(level.waiting, [&](auto& request) { return request.id <= newestId; });
            // A level at its limit is passed over, so less urgent work may start before its
            // waiting requests.
            if (next == level.waiting.end() || level.started >= level.limit) continue;
            Request request = std::move(*next);
            level.waiting.erase(next);
            // Only `report` lowers this again, so work that is finished but unreported still
            // counts towards the limit.
            ++level.started;
            return request;
        }
        return std::nullopt;
    }

    void serve() {
        std::unique_lock lock(mutex);
        while (!isClosing) {
            auto request = startNext();
            if (!request) {
                // The lock is held from the check of the queues until the wait begins, so no
                // request can slip in unnoticed between them.
                wake.wait(lock);
                continue;
            }
            lock.unlock();
            guarded(request->work);
            lock.lock();
            finished.push_back(std::move(*request));
        }
    }

    std::optional<Request> takeFinished() {
        const std::lock_guard lock(mutex);
        if (finished.empty()) return std::nullopt;
        // Among equal levels the first in the list wins, which is the one that finished first.
        const auto mostUrgent = std::ranges::min_element(finished, {}, &Request::level);
        Request request = std::move(*mostUrgent);
        finished.erase(mostUrgent);
        return request;
    }

    void report(const Request& request) {
        {
            const std::lock_guard lock(mutex);
            --levels.at(request.level).started;
        }
        wake.notify_one();
        // The callback leaves the map before it runs, so `isIdle` is already true inside the last
        // one. The id must still be there, which holds because `clearWorkingQueue` erases only
        // requests that have not started.
        guarded(onDone.extract(request.id).mapped());
    }

    // Shared with the workers.
    std::mutex mutex;
    std::condition_variable wake;
    std::array<Level, PRIORITY_COUNT> levels;
    std::vector<Request> finished;
    bool isClosing = false;

    // The logic thread's own.
    std::map<std::uint64_t, Callback<void()>> onDone;
    std::uint64_t lastId = 0;
    int leastPerFrame = 1;
    std::chrono::milliseconds timePerFrame{5};
    bool isFast = false;
    std::vector<std::thread> workers;
};

ResourceThreadPool::ResourceThreadPool(int workerCount) : _state(std::make_unique<State>()) {
    for (int index = 0; index < workerCount; ++index) _state->workers.emplace_back(&State::serve, _state.get());
}

ResourceThreadPool::~ResourceThreadPool() {
    close();
}

void ResourceThreadPool::close() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->isClosing = true;
    }
    _state->wake.notify_all();
    for (std::thread& worker : _state->workers) worker.join();
    // With the list empty, a second call, such as the destructor's after an explicit close, has no
    // thread to join again.
    _state->workers.clear();
}

bool ResourceThreadPool::hasWorkers() const {
    return !_state->workers.empty();
}

void ResourceThreadPool::submit(int priority, std::function<void()> work, Callback<void()> onDone) {
    State::Request request{++_state->lastId, State::levelOf(priority), std::move(work)};
    _state->onDone.emplace(request.id, std::move(onDone));
    {
        const std::lock_guard lock(_state->mutex);
        auto& waiting = _state->levels.at(request.level).waiting;
        // Requests put at the front come out in reverse: of two submitted with -5, the later
        // starts first.
        waiting.insert(priority < 0 ? waiting.begin() : waiting.end(), std::move(request));
    }
    _state->wake.notify_one();
}

void ResourceThreadPool::clearWorkingQueue(int priority) {
    // Declared outside the locked block, so that the dropped work and all it captured are
    // destroyed after the lock is released.
    std::deque<State::Request> dropped;
    {
        const std::lock_guard lock(_state->mutex);
        dropped.swap(_state->levels.at(State::levelOf(priority)).waiting);
    }
    for (const auto& request : dropped) _state->onDone.erase(request.id);
}

void ResourceThreadPool::setPerFrameCount(int least, int milliseconds) {
    _state->leastPerFrame = std::max(least, 1);
    _state->timePerFrame = std::chrono::milliseconds(milliseconds);
}

void ResourceThreadPool::setMaxCountLimit(int priority, int count) {
    const std::lock_guard lock(_state->mutex);
    // A limit of 0 would keep the level's requests waiting for good.
    _state->levels.at(State::levelOf(priority)).limit = std::max(count, 1);
    _state->wake.notify_all();
}

void ResourceThreadPool::enableFastMode(bool enabled) {
    _state->isFast = enabled;
}
bool ResourceThreadPool::isFastMode() const {
    return _state->isFast;
}
bool ResourceThreadPool::isIdle() const {
    // An entry lives from `submit` until its report or its dropping, so this needs neither the
    // lock nor the queues.
    return _state->onDone.empty();
}

void ResourceThreadPool::deliver() {
    State& state = *_state;
    if (isIdle()) return;
    if (!hasWorkers()) {
        // Work submitted by the callbacks below gets a higher id and waits for the next call;
        // otherwise a callback that always submits more would keep this loop from ending.
        const std::uint64_t newestId = state.lastId;
        while (const auto request = state.startNext(newestId)) {
            guarded(request->work);
            state.report(*request);
        }
        return;
    }

    using Time = std::chrono::steady_clock;
    const auto deadline = Time::now() + state.timePerFrame;
    // With a least count of 1 and 5 ms, a first callback that takes 8 ms is the only one this
    // frame; with a least count of 3, two more follow regardless of time.
    for (int count = 0; state.isFast || count < state.leastPerFrame || Time::now() < deadline; ++count) {
        const auto request = state.takeFinished();
        if (!request) return;
        state.report(*request);
    }
}

}  // namespace engine
