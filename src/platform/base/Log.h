// The process's log: four levels, written to the console, a file and any listeners. Safe from every thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

enum LogLevel { LL_DEBUG, LL_INFO, LL_WARN, LL_ERROR };

namespace Logger {

void logEvent(LogLevel level, std::string_view message);
/// Logs a message unless the same one was logged this way before.
void logOnce(LogLevel level, std::string_view message);
void forgetLoggedOnce();

/// Info and debug lines are written only while this is on.
void setVerbose(bool verbose);
bool isVerbose();
void setConsoleEnabled(bool enabled);
/// Also writes to a file of bounded size; false when it cannot be opened.
bool openFile(const std::string& path);

}  // namespace Logger

/// Receives every written line for as long as it lives, on the thread that logs.
class LogListener {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Receiver receiver);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Receiver _receiver;
};

template <class... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
    Logger::logEvent(LL_ERROR, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void log_warn(fmt::format_string<Args...> format, Args&&... args) {
    Logger::logEvent(LL_WARN, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
    if (Logger::isVerbose()) Logger::logEvent(LL_INFO, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void log_debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Logger::isVerbose()) Logger::logEvent(LL_DEBUG, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For a fault that would otherwise be met every frame, such as a missing picture or row.
template <class... Args>
void log_error_once(fmt::format_string<Args...> format, Args&&... args) {
    Logger::logOnce(LL_ERROR, fmt::vformat(format, fmt::make_format_args(args...)));
}
