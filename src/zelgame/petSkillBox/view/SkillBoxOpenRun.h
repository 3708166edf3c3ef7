// The openings of the xinfa box window: a single opening waiting for its answer, or an open-all run, a chain of single
// requests of which the next follows a quarter of a second after the last answer.
#pragma once

#include <functional>

#include "platform/base/Owner.h"

class SkillBoxOpenRun {
public:
    enum class Mode { Idle, Single, All };
    /// What an answer during a run leads to.
    enum class Next { GoOn, Stop, StopAndRedraw };

    struct Hooks {
        /// The stone and depot checks; false when one failed and told the player why.
        std::function<bool()> checksPass;
        std::function<void()> send;
        /// The run has stopped; with a redraw of the boxes when asked.
        std::function<void(bool redraw)> stopped;
    };

    explicit SkillBoxOpenRun(Hooks hooks) : _hooks(std::move(hooks)) {}

    Mode mode() const { return _mode; }
    bool isRunningAll() const { return _mode == Mode::All; }
    bool isWaitingSingle() const { return _mode == Mode::Single; }

    void markSingle() { _mode = Mode::Single; }
    void clearSingle();
    /// Starts a run with its first opening; a failed check stops it at once with a redraw.
    void startAll();
    void stop(bool redraw);
    /// After an answer during a run.
    void onResult(Next next);
    /// Forgets everything without telling anyone, as at an opening of the window.
    void reset();

private:
    void openNext();

    Hooks _hooks;
    Mode _mode = Mode::Idle;
    /// The pending continuations: dropping its callbacks cancels them.
    Owner _continuations;
};
