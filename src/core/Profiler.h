// Catches slow pieces of work in debug builds, and sums up their times on request. `ProfileScope` feeds it.
#pragma once

#include <string>

#include "core/debug/Memdetect.h"
#include "core/debug/Tally.h"

class Clock;
struct Config;
struct GameHooks;

class Profiler {
public:
    Profiler(const Config& config, const Clock& clock, const GameHooks& hooks)
        : _config(config), _clock(clock), _hooks(hooks) {}

    /// Whether slow pieces are reported.
    bool isEnabled() const;
    bool isMeasuring() const { return isEnabled() || _isRecording || _memdetect.isRecording(); }

    /// One piece is timed at a time: a nested one takes the outer one's place.
    void beginFrame(std::string name);
    /// Shows the piece to the developer when it took longer than a frame.
    void endFrame();

    void start();
    void stop() { _isRecording = false; }
    void record(const std::string& name, double seconds);
    /// The count, total and average time of each piece since `start`.
    bool save(const std::string& path) const { return _times.write(path, "scope, count, total ms, avg ms"); }

    Memdetect& memdetect() { return _memdetect; }

private:
    const Config& _config;
    const Clock& _clock;
    const GameHooks& _hooks;
    std::string _pieceName;
    double _pieceStart = 0;
    bool _isReporting = false;
    bool _isRecording = false;
    Tally _times;
    Memdetect _memdetect;
};
