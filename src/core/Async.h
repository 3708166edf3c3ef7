// Coroutines that are stepped once a frame: loading steps, story scripts and other work that waits.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Callback.h"

struct AsyncTaskState;

/// What a coroutine function returns. One coroutine runs another to its end with `co_await`.
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        AsyncTaskState* task = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Coroutine& operator=(Coroutine other) noexcept;
    ~Coroutine();

    bool await_ready() const { return !_handle; }
    void await_suspend(Handle caller) const { enter(*caller.promise().task); }
    void await_resume() const;

private:
    friend class Async;

    explicit Coroutine(Handle handle) : _handle(handle) {}
    void enter(AsyncTaskState& task) const;

    Handle _handle;
};

/// A handle on a started coroutine. Dropping it leaves the task running.
class AsyncTask {
public:
    AsyncTask() = default;
    explicit AsyncTask(std::weak_ptr<AsyncTaskState> state) : _state(std::move(state)) {}

    bool isRunning() const;
    /// The task is never resumed again.
    void stop();

private:
    std::weak_ptr<AsyncTaskState> _state;
};

class Async {
public:
    /// What a coroutine waits for with `co_await`.
    struct [[nodiscard]] Wait {
        bool await_ready() const { return false; }
        void await_suspend(Coroutine::Handle waiter);
        void await_resume() const {}

        double seconds = 0;
        std::function<bool()> condition;
    };

    /// Runs the body up to its first wait at once. The task ends with its owner; an error ends it and is logged.
    AsyncTask run(Callback<Coroutine()> body);

    /// Until the next frame.
    static Wait pause() { return {}; }
    static Wait waitTime(double seconds) { return {.seconds = seconds}; }
    /// Tests once a frame, from the next frame on.
    static Wait waitCondition(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
    /// Tests at once, and then every so many seconds.
    static Coroutine waitConditionWithTime(std::function<bool()> condition, double seconds);

    void update(double delta);

private:
    std::vector<std::shared_ptr<AsyncTaskState>> _tasks;
};
