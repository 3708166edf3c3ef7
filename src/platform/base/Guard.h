// The error guard: an exception is logged with the stack of its throw, and the caller goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// Logs the exception being handled and hands it to this thread's ErrorListener. Only valid inside a catch block.
void reportCurrentException() noexcept;

/// Runs the function; false when it threw.
template <class Function>
bool guarded(Function&& function) noexcept {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

/// Throws the message: for a programming error, or data that the caller cannot go on with.
[[noreturn]] void fail(std::string_view message);

inline void ensure(bool condition, std::string_view message) {
    if (!condition) fail(message);
}

/// While it lives, it is told of every error guarded on its thread, after that was logged. The newest one wins.
class ErrorListener {
public:
    using Receiver = std::function<void(const std::string& messageWithTrace)>;

    explicit ErrorListener(Receiver receiver);
    ErrorListener(const ErrorListener&) = delete;
    ErrorListener& operator=(const ErrorListener&) = delete;
    ~ErrorListener();

private:
    Receiver _receiver;
};
