/*
 * Plays the lucky draw of a team task on wheels of digits, and shows a short tip with a monster.
 * The button starts the wheels and sends the request; the result comes later as an event and gives
 * the wheels their targets. onUpdate() then stops them one by one from the right, and finish()
 * reports the end. _number tells whether the result is in, and _resultTime paces the stops.
 */
#include "zelgame/task/view/TeamTaskSpecViews.h"

#include <algorithm>

#include "params/task.h"
#include "platform/base/Numbers.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/task/topics/TaskAccess.h"

namespace {

constexpr int DRAW_PATIENCE_SECONDS = 300;
constexpr int DRAW_LINGER_SECONDS = 2;
constexpr int WHEEL_DIGITS = 10;
constexpr float WHEEL_HEIGHT = 72;
constexpr float WHEEL_STEP = 30;
/// The first wheel stops so long after the result, and each next one the gap later.
constexpr double WHEEL_SETTLE_SECONDS = 1;
constexpr double WHEEL_STOP_GAP = 0.1;

}  // namespace

void TeamTaskSpecResultView::bindAllEvents() {
    bindEvent(_ui.btnClose, &TeamTaskSpecResultView::close);
    bindEvent(_ui.btnSubmit, [this] {
        // The wheels turn before the answer is in. Until then _resultTime stays 0, so none of them
        // can stop.
        enableUpdate(true);
        TaskController::reqSpecialEvent(_cycle, TaskDefine::LUCKY_DRAW_EVENT);
    });
}

void TeamTaskSpecResultView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskSpecialEventResult>([this](const auto& result) {
        // A negative result counts as 0. The wheels are laid out again for the digits of the
        // number: 42 leaves two of them.
        _number = std::max(result.number, 0);
        layOut(std::to_string(*_number));
        setWidgetEnabled(_ui.btnSubmit, false);
    });
}

void TeamTaskSpecResultView::active(int cycle) {
    _cycle = cycle;
    _number.reset();
    _resultTime = 0;
    enableUpdate(false);
    // Five digits give five wheels for the time before the result.
    layOut("10000");
    setWidgetEnabled(_ui.btnSubmit, true);
    _ui.btnClose->setVisible(false);
    _ui.lblTips->setText("");
    _ui.lblMasterTips->setText(lang(text::LuckyDrawHint, ConfigManager::getSystemParam(param::LuckyDrawHighest)));
    _countdown.start(DRAW_PATIENCE_SECONDS, [this](std::int64_t left) { showCloseTime(left); }, [this] { close(); });
}

void TeamTaskSpecResultView::showCloseTime(std::int64_t secondsLeft) {
    _ui.lblCloseTime->setText(lang(text::ConfirmsInSeconds, secondsLeft));
}

void TeamTaskSpecResultView::layOut(const std::string& digits) {
    _wheels.clear();
    // A character less '0' is its value, so '7' gives 7. Cells beyond the last digit are hidden
    // below.
    for (const char digit : digits) _wheels.push_back({.target = digit - '0'});
    for (int index = 0; index < countOf(_ui.awardNum); ++index) {
        _ui.awardNum.at(index)->setVisible(index < countOf(_wheels));
        if (index < countOf(_wheels)) drawWheel(index);
    }
}

void TeamTaskSpecResultView::onUpdate(double seconds) {
    if (_number) _resultTime += seconds;
    // Checked before turning, so the last wheel is drawn at rest one update before finish() runs.
    if (std::ranges::all_of(_wheels, &Wheel::isStopped)) return finish();
    for (int index = 0; index < countOf(_wheels); ++index) {
        if (!_wheels.at(index).isStopped) turn(index);
        drawWheel(index);
    }
}

void TeamTaskSpecResultView::turn(int index) {
    Wheel& wheel = _wheels.at(index);
    // The step is per update, not per second: 30, 60, then 90 passes the height of 72, so a digit
    // changes with every third update.
    wheel.raise += WHEEL_STEP;
    if (wheel.raise < WHEEL_HEIGHT) return;
    wheel.raise = 0;
    wheel.digit = (wheel.digit + 1) % WHEEL_DIGITS;
    // The rightmost wheel may stop first; any other waits for its right neighbour.
    const bool isItsTurn = index == countOf(_wheels) - 1 || _wheels.at(index + 1).isStopped;
    wheel.isStopped = isItsTurn && _resultTime > WHEEL_SETTLE_SECONDS && wheel.digit == wheel.target;
    // Sets the clock back to 0.9, so the next wheel has to wait for more than 0.1 seconds again
    // before it may stop at its target.
    if (wheel.isStopped) _resultTime = WHEEL_SETTLE_SECONDS - WHEEL_STOP_GAP;
}

void TeamTaskSpecResultView::drawWheel(int index) {
    const Wheel& wheel = _wheels.at(index);
    const auto& cell = _ui.awardNum.at(index);
    cell.shown->setText(wheel.digit);
    cell.shown->setOffset({0, wheel.raise});
    // The next digit follows one wheel height apart, with 0 after 9. At a raise of 30 the offsets
    // are 30 and -42; at 0 the next digit is hidden.
    cell.coming->setText((wheel.digit + 1) % WHEEL_DIGITS);
    cell.coming->setOffset({0, wheel.raise - WHEEL_HEIGHT});
    cell.coming->setVisible(wheel.raise > 0);
}

void TeamTaskSpecResultView::finish() {
    enableUpdate(false);
    // The long wait for the player ends here: two seconds remain to read the number.
    _countdown.cutTo(DRAW_LINGER_SECONDS);
    // At once, not with the next second: the count has just been cut.
    showCloseTime(_countdown.getSecondsLeft());
    _ui.btnClose->setVisible(true);
    _ui.lblTips->setText(_number.value_or(0));
    TaskController::reqEventEnd(_cycle, TaskDefine::LUCKY_DRAW_EVENT);
}

void TeamTaskSpecTipView::onCreate() {
    constexpr engine::Vec2 FEET{165, 30};
    // The model is placed once, when the window is created; active() only restarts the count.
    UIModels::addModelInWidget(_ui.monster, ConfigManager::getSystemParam(param::SpecialEventModel), FEET);
}

void TeamTaskSpecTipView::active() {
    _countdown.start(
        DRAW_LINGER_SECONDS,
        [this](std::int64_t left) { _ui.lblCountdownTime->setText(lang(text::ConfirmsInSeconds, left)); },
        [this] { close(); });
}
