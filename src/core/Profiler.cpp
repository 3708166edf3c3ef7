/*
 * Reports slow pieces and collects timings, two functions that work independently. `beginFrame`
 * and `endFrame` time one piece for the report, while `record` adds finished times to the tally
 * between `start` and `stop`.
 */
#include "core/Profiler.h"

#include "core/Config.h"
#include "core/GameHooks.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"

bool Profiler::isEnabled() const {
    return _config.Debug && _config.ProfilerEnabled;
}

void Profiler::beginFrame(std::string name) {
    _pieceName = std::move(name);
    _pieceStart = _clock.steadySeconds();
}

void Profiler::endFrame() {
    constexpr double SLOW_SECONDS = 1.0 / 30;
    const double seconds = _clock.steadySeconds() - _pieceStart;
    // The limit is about 0.033 seconds: a piece of 0.05 is reported, one of 0.02 is not.
    if (seconds <= SLOW_SECONDS || !_hooks.showMessage) return;
    const std::string message = fmt::format("发现卡顿 {:.2f}秒 : {}", seconds, _pieceName);
    log_info("{}", message);
    // Opening the message window is timed too. Were that slow, each report would cause the next.
    if (_isReporting) return;
    _isReporting = true;
    guarded([&] { _hooks.showMessage("警告", message); });
    _isReporting = false;
}

void Profiler::start() {
    // Drops the earlier tally. `stop` leaves it in place, so it can still be saved afterwards.
    _times = {};
    _isRecording = true;
}

void Profiler::record(const std::string& name, double seconds) {
    constexpr double MILLISECONDS = 1000;
    // The tally is kept in milliseconds: 0.25 seconds is added as 250.
    if (_isRecording) _times.add(name, seconds * MILLISECONDS);
}
