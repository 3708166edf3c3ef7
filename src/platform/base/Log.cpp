/*
 * Sends log lines through one process-wide spdlog logger and on to the registered receivers.
 * logOnce and the log_ templates end in logEvent, which filters by level, writes, then calls the
 * receivers under the state's mutex. The state is built on first use, so logging works before main
 * has begun.
 */
#include "platform/base/Log.h"

#include <atomic>
#include <mutex>
#include <unordered_set>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

// Two rotated files are kept beside the current one, so the log takes about 3 x 4 MiB = 12 MiB at
// most.
constexpr std::size_t LOG_FILE_BYTES = 4 * 1024 * 1024;
constexpr std::size_t LOG_FILES_KEPT = 2;
// Hostile input can produce endless distinct messages.
constexpr std::size_t MOST_REMEMBERED_LINES = 10'000;
constexpr auto LINE_PATTERN = "%H:%M:%S.%e %^%l%$ %v";

struct LogState {
    LogState() {
        // spdlog's own default would drop debug lines; the filtering is left to logEvent.
        output.set_level(spdlog::level::debug);
        output.flush_on(spdlog::level::warn);
        output.set_pattern(LINE_PATTERN);
    }

    // Recursive because logOnce and openFile log while holding it, and a receiver may log too.
    std::recursive_mutex mutex;
    // Atomic, as it is read without the mutex before a line is formatted.
    std::atomic<bool> verbose = false;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger output{"velmira", console};
    std::vector<const LogListener::Receiver*> receivers;
    // Holds hashes, not texts, so two messages with equal hashes count as the same.
    std::unordered_set<std::size_t> loggedOnce;
};

LogState& logState() {
    static LogState state;
    return state;
}

// Indexed by the enum's value, so the table must keep the order of LogLevel.
spdlog::level::level_enum outputLevel(LogLevel level) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return LEVELS[level];
}

}  // namespace

void Logger::logEvent(LogLevel level, std::string_view message) {
    if (level < LL_WARN && !isVerbose()) return;
    auto& state = logState();
    const std::lock_guard lock(state.mutex);
    state.output.log(outputLevel(level), message);
    // Iterates over a copy, since a receiver that creates a LogListener would grow the vector
    // under the loop.
    for (const auto* receiver : std::vector(state.receivers)) (*receiver)(level, message);
}

void Logger::logOnce(LogLevel level, std::string_view message) {
    auto& state = logState();
    const std::lock_guard lock(state.mutex);
    // Forgetting all at the limit bounds the memory; the price is that old messages can be logged
    // once more.
    if (state.loggedOnce.size() >= MOST_REMEMBERED_LINES) state.loggedOnce.clear();
    if (state.loggedOnce.insert(std::hash<std::string_view>{}(message)).second) logEvent(level, message);
}

void Logger::forgetLoggedOnce() {
    const std::lock_guard lock(logState().mutex);
    logState().loggedOnce.clear();
}

void Logger::setVerbose(bool verbose) {
    logState().verbose = verbose;
}

bool Logger::isVerbose() {
    return logState().verbose;
}

void Logger::setConsoleEnabled(bool enabled) {
    // Only the console sink's level changes, so the file and the receivers still get their lines.
    logState().console->set_level(enabled ? spdlog::level::debug : spdlog::level::off);
}

bool Logger::openFile(const std::string& path) {
    auto& state = logState();
    const std::lock_guard lock(state.mutex);
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, LOG_FILE_BYTES, LOG_FILES_KEPT);
        // The list is replaced, so a second call switches files; if opening throws, the previous
        // sinks stay.
        state.output.sinks() = {state.console, std::move(file)};
        return true;
    } catch (const spdlog::spdlog_ex& error) {
        log_warn("cannot open the log file: {}", error.what());
        return false;
    }
}

LogListener::LogListener(Receiver receiver) : _receiver(std::move(receiver)) {
    const std::lock_guard lock(logState().mutex);
    logState().receivers.push_back(&_receiver);
}

LogListener::~LogListener() {
    const std::lock_guard lock(logState().mutex);
    std::erase(logState().receivers, &_receiver);
}
