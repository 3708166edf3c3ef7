/*
 * Turns the exception being handled into one log entry with a stack trace, then offers it to the
 * thread's newest listener. reportCurrentException rethrows to learn the type, then uses the
 * frames recorded at the throw if they belong to this exception. The receiver list and the
 * reporting flag are per thread, so they need no lock.
 */
#include "platform/base/Guard.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <execinfo.h>

#include "platform/base/CodePlace.h"
#include "platform/base/Log.h"
#include "platform/base/trace/ThrowSite.h"

namespace {

constexpr std::size_t LONGEST_FUNCTION_NAME = 120;

thread_local std::vector<const ErrorListener::Receiver*> errorReceivers;
thread_local bool isReporting = false;

std::string resolveFrame(void* returnAddress) {
    // One byte back lies inside the call instruction, and so on the calling line.
    const CodePlace place = placeOfCode(static_cast<char*>(returnAddress) - 1);
    // Standard library frames give an empty text, which is cached like the others and adds nothing
    // to the trace.
    if (place.file.find("/include/c++/") != std::string::npos) return {};
    const auto function = place.function.substr(0, LONGEST_FUNCTION_NAME);
    if (place.file.empty()) return fmt::format("\n    {}", function);
    return fmt::format("\n    {} ({}:{})", function, place.file, place.line);
}

/// Resolving is slow, and an error often repeats every frame.
const std::string& describeFrame(void* returnAddress) {
    thread_local std::unordered_map<void*, std::string> known;
    const auto [entry, isNew] = known.try_emplace(returnAddress);
    if (isNew) entry->second = resolveFrame(returnAddress);
    return entry->second;
}

std::string traceOf(const void* exception) {
    ThrowSite site = lastThrowSite();
    std::string trace;
    // When the last recorded throw was of another exception, the stack is taken here and shows the
    // catch instead.
    if (site.exception != exception) {
        trace = "\n  caught at:";
        site.frameCount = backtrace(site.frames, ThrowSite::MOST_FRAMES);
    }
    for (int i = 1; i < site.frameCount; ++i) trace += describeFrame(site.frames[i]);
    return trace;
}

std::string describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        // The cast yields the start of the whole object, which can differ from the address of its
        // std::exception base.
        return error.what() + traceOf(dynamic_cast<const void*>(&error));
    } catch (...) {
        return "unknown exception" + traceOf(lastThrowSite().exception);
    }
}

}  // namespace

void reportCurrentException() noexcept {
    const std::string message = describeCurrentException();
    Logger::logEvent(LL_ERROR, message);
    if (isReporting || errorReceivers.empty()) return;
    isReporting = true;
    // A receiver that throws leads back into reportCurrentException, which logs and then stops at
    // isReporting instead of recursing.
    guarded([&] { (*errorReceivers.back())(message); });
    isReporting = false;
}

void fail(std::string_view message) {
    throw std::runtime_error(std::string(message));
}

ErrorListener::ErrorListener(Receiver receiver) : _receiver(std::move(receiver)) {
    errorReceivers.push_back(&_receiver);
}

ErrorListener::~ErrorListener() {
    std::erase(errorReceivers, &_receiver);
}
