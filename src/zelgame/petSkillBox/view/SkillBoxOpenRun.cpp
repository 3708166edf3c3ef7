/*
 * Chains single openings into a run: check, send, wait for onResult, pause, then check again,
 * until a failed check, an answer or the caller stops it.
 */
#include "zelgame/petSkillBox/view/SkillBoxOpenRun.h"

#include "core/GameMode.h"
#include "core/Timer.h"

namespace {

constexpr double NEXT_OPENING_SECONDS = 0.25;

}  // namespace

void SkillBoxOpenRun::clearSingle() {
    if (_mode == Mode::Single) _mode = Mode::Idle;
}

void SkillBoxOpenRun::startAll() {
    _mode = Mode::All;
    openNext();
}

void SkillBoxOpenRun::openNext() {
    if (_mode != Mode::All) return;
    if (!_hooks.checksPass()) return stop(true);
    _hooks.send();
}

void SkillBoxOpenRun::stop(bool redraw) {
    if (_mode != Mode::All) return;
    // The mode changes before the hook is called, so a second stop from inside the hook does
    // nothing.
    _mode = Mode::Idle;
    _continuations.dropCallbacks();
    _hooks.stopped(redraw);
}

void SkillBoxOpenRun::onResult(Next next) {
    if (_mode != Mode::All) return;
    if (next == Next::GoOn) {
        game().timer().delayCallback(NEXT_OPENING_SECONDS, {_continuations, [this] { openNext(); }});
        return;
    }
    stop(next == Next::StopAndRedraw);
}

void SkillBoxOpenRun::reset() {
    _mode = Mode::Idle;
    _continuations.dropCallbacks();
}
