#include "core/Async.h"

#include "platform/base/Guard.h"

struct AsyncTaskState {
    bool isRunning() const { return !isStopped && body && !callStack.empty(); }

    bool isWaitOver(double delta) {
        wait.seconds -= delta;
        return wait.condition ? wait.condition() : wait.seconds <= 0;
    }

    /// Runs until the innermost coroutine waits or the outermost one ends.
    void resume() {
        while (isRunning()) {
            const Coroutine::Handle current = callStack.back();
            current.resume();
            if (current.done()) {
                callStack.pop_back();
            } else if (callStack.back() == current) {
                return;
            }
        }
        if (callStack.empty()) root.await_resume();
    }

    // The body holds a lambda's captures, which its coroutine reads: it is destroyed last.
    Callback<Coroutine()> body;
    Coroutine root;
    std::vector<Coroutine::Handle> callStack;
    Async::Wait wait;
    bool isStopped = false;
};

namespace {

/// An error ends the task. It is logged, but neither shown nor reported.
template <class Step>
void stepTask(AsyncTaskState& task, Step step) {
    try {
        step();
    } catch (...) {
        task.isStopped = true;
        const ErrorListener silence([](const std::string&) {});
        reportCurrentException();
    }
}

}  // namespace

Coroutine& Coroutine::operator=(Coroutine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
}

Coroutine::~Coroutine() {
    if (_handle) _handle.destroy();
}

void Coroutine::await_resume() const {
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Coroutine::enter(AsyncTaskState& task) const {
    if (!_handle) return;
    _handle.promise().task = &task;
    task.callStack.push_back(_handle);
}

bool AsyncTask::isRunning() const {
    const auto state = _state.lock();
    return state && state->isRunning();
}

void AsyncTask::stop() {
    if (const auto state = _state.lock()) state->isStopped = true;
}

void Async::Wait::await_suspend(Coroutine::Handle waiter) {
    waiter.promise().task->wait = std::move(*this);
}

AsyncTask Async::run(Callback<Coroutine()> body) {
    const auto task = _tasks.emplace_back(std::make_shared<AsyncTaskState>());
    task->body = std::move(body);
    stepTask(*task, [&] {
        task->root = task->body();
        task->root.enter(*task);
        task->resume();
    });
    return AsyncTask(task);
}

Coroutine Async::waitConditionWithTime(std::function<bool()> condition, double seconds) {
    while (!condition()) co_await waitTime(seconds);
}

void Async::update(double delta) {
    // By index: a task that another one starts is stepped in this frame too.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        AsyncTaskState& task = *_tasks[i];
        if (!task.isRunning()) continue;
        stepTask(task, [&] {
            if (task.isWaitOver(delta)) task.resume();
        });
    }
    // An ending coroutine's locals may start new tasks, so they are freed only once the list is in order.
    const auto stepped = std::exchange(_tasks, {});
    for (const auto& task : stepped) {
        if (task->isRunning()) _tasks.push_back(task);
    }
}
