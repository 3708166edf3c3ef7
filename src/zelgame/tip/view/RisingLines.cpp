/*
 * Shows messages as copies of a hidden pattern widget, each of which rises, stays and fades by its
 * own chain of actions. Queued lines go from enqueue through startNext to start, which sets two
 * timers: one frees the next start, the other calls thinOut to push up risen lines and remove
 * pushed ones. The action chains write each line's state back through changeState, so what thinOut
 * does to a line depends on how far its chain has come.
 */
#include "zelgame/tip/view/RisingLines.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/engine/action/Action.h"

namespace {

constexpr std::size_t MOST_WAITING_LINES = 21;
// Shorter than the rise, so a queued line sets off while the one before it is still climbing.
constexpr double START_INTERVAL = 0.35;
constexpr double LATEST_THIN_OUT = 0.3;
constexpr double LINE_FADE_IN = 0.1;
constexpr double LINE_RISE = 0.45;
constexpr double LINE_STAY = 1;
constexpr double LINE_FADE_OUT = 0.4;
constexpr double LINE_PUSH = 0.15;

/// The lines before a new one move up at the latest when it comes within one push of them. With a short rise that is
/// sooner, or the new line would cover the one above it for a moment.
double thinOutDelay(float riseDistance, float pushDistance) {
    if (riseDistance <= 0) return LATEST_THIN_OUT;
    // With a rise of 60 and a push of 30 this gives 0.45 * (1 - 30 / 60) = 0.225 seconds. A push
    // longer than the rise would give a negative delay, which the clamp turns into 0.
    return std::clamp(LINE_RISE * (1 - pushDistance / riseDistance), 0.0, LATEST_THIN_OUT);
}

}  // namespace

RisingLines::RisingLines(Ptr<zel::Widget> pattern, float riseDistance, float pushDistance)
    : _pattern(pattern), _riseDistance(riseDistance), _pushDistance(pushDistance) {
    pattern->setVisible(false);
}

void RisingLines::enqueue(Filler fill, std::string key) {
    if (_waiting.size() >= MOST_WAITING_LINES) return;
    _waiting.push_back({std::move(fill), std::move(key)});
    startNext();
}

void RisingLines::startNext() {
    if (_isStartTaken || _waiting.empty()) return;
    // Taken before the filler runs, so a filler that enqueues another line only adds it to the
    // queue.
    _isStartTaken = true;
    Waiting next = std::move(_waiting.front());
    _waiting.pop_front();
    start(next.fill, std::move(next.key));
}

void RisingLines::start(const Filler& fill) {
    start(fill, {});
}

void RisingLines::start(const Filler& fill, std::string key) {
    using namespace engine::action;
    // First, so that a line that cannot be filled does not stop the queue.
    const auto freeStart = [this] {
        _isStartTaken = false;
        startNext();
    };
    game().timerManager().delayToTime({this, freeStart}, START_INTERVAL);
    game().timerManager().delayToTime({this, &RisingLines::thinOut}, thinOutDelay(_riseDistance, _pushDistance));

    const Shared<zel::Widget> widget = _pattern->clone();
    _pattern->getParent()->addChild(widget);
    // Entries outlive their widgets until the next start, which is why the other loops test the
    // widget first.
    std::erase_if(_lines, [](const Line& line) { return !line.widget; });
    _lines.push_back({widget.get(), State::Rising, std::move(key)});
    widget->setVisible(true);
    widget->setAlpha(0);
    fill(widget);
    widget->runAction(sequence({spawn({fadeIn(LINE_FADE_IN), moveBy(LINE_RISE, {0, _riseDistance})}),
                                changeState(widget, State::Risen), delay(LINE_STAY), fadeOut(LINE_FADE_OUT),
                                call({widget.get(), &zel::Widget::removeSelf})}));
}

void RisingLines::thinOut() {
    using namespace engine::action;
    // The new line is still Rising at this moment, since the delay is at most 0.3 seconds and the
    // rise takes 0.45, so it is left alone.
    for (Line& line : _lines) {
        if (!line.widget) continue;
        if (line.state == State::Pushed) {
            line.widget->removeSelf();
        } else if (line.state == State::Risen) {
            line.state = State::BeingPushed;
            line.widget->runAction(
                sequence({moveBy(LINE_PUSH, {0, _pushDistance}), changeState(line.widget, State::Pushed)}));
        }
    }
}

engine::Action RisingLines::changeState(Ptr<zel::Widget> widget, State state) {
    return engine::action::call({this, [this, widget, state] {
                                     // Looks the line up by its widget, because entries of the
                                     // vector move when others are added or erased.
                                     for (Line& line : _lines) {
                                         if (line.widget.get() == widget.get()) line.state = state;
                                     }
                                 }});
}

bool RisingLines::isIdle() const {
    return _waiting.empty() &&
           std::ranges::none_of(_lines, [](const Line& line) { return static_cast<bool>(line.widget); });
}

void RisingLines::clear() {
    dropCallbacks();
    _waiting.clear();
    // Reset by hand instead of by the start timer, so the next enqueue can start a line at once.
    _isStartTaken = false;
    for (const Line& line : std::exchange(_lines, {})) {
        if (line.widget) line.widget->removeSelf();
    }
}

void RisingLines::withdraw(const std::string& key) {
    // An empty key marks the lines that have none; without this check they would all be withdrawn
    // together.
    if (key.empty()) return;
    std::erase_if(_waiting, [&key](const Waiting& waiting) { return waiting.key == key; });
    for (const Line& line : _lines) {
        if (line.key == key && line.widget) line.widget->removeSelf();
    }
}
