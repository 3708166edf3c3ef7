/*
 * Animates numbers on text labels in two ways. Rolling labels share a single timer: start() adds a
 * roll, each tick moves every label one step on from the number it currently shows, and the timer
 * goes when no roll is left. A floating gain instead runs an action sequence on the label itself.
 * The label's text is the only record of a roll's progress.
 */
#include "core/ui/MovingNumbers.h"

#include <algorithm>
#include <vector>

#include "core/GameMode.h"
#include "core/base/PerRun.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/TextWidget.h"

namespace {

constexpr int ROLL_STEPS = 20;
constexpr double ROLL_TICK_SECONDS = 0.05;
constexpr double GAIN_FLOAT_SECONDS = 0.5;
constexpr float GAIN_FLOAT_HEIGHT = 8;

std::int64_t numberOn(const zel::TextWidget& label) {
    // A text that is no integer is read as a decimal and rounded up, so "12.3" counts as 13; one
    // that is no number counts as 0.
    return parseInteger(label.getText()).value_or(ceilToInt<std::int64_t>(parseNumber(label.getText()).value_or(0)));
}

/// One timer drives all of them, and exists only while one moves.
class RollingLabels : public PerRun<RollingLabels>, public Owner {
public:
    void start(zel::TextWidget& label, std::int64_t target) {
        // The step is rounded away from zero, so it is 0 only if the label already shows the
        // target. From 0 to 50, 2.5 becomes 3 and the roll ends on the 17th tick; from 0 to 5 the
        // step is 1 and takes five.
        const double perStep = (static_cast<double>(target) - static_cast<double>(numberOn(label))) / ROLL_STEPS;
        // Two rolls on one label would pull it towards different targets, so the older one goes
        // first.
        std::erase_if(_rolls, [&](const Roll& roll) { return roll.label.get() == &label; });
        _rolls.push_back(
            {&label, target, perStep > 0 ? ceilToInt<std::int64_t>(perStep) : floorToInt<std::int64_t>(perStep)});
        if (!_timer) _timer = game().timerManager().addTimer({this, &RollingLabels::onLabelUpdate}, ROLL_TICK_SECONDS);
    }

private:
    struct Roll {
        Weak<zel::TextWidget> label;
        std::int64_t target;
        std::int64_t step;

        // A label that has been destroyed counts as arrived, which is how its roll gets cleaned
        // up. The sign of the step tells which side of the target is still short.
        bool hasArrived() const {
            return !label || step == 0 || (step > 0 ? numberOn(*label) >= target : numberOn(*label) <= target);
        }
    };

    void onLabelUpdate() {
        // A label that has arrived is let go at once, so that its window may write something else on it.
        for (const Roll& roll : std::vector(_rolls)) {
            // The loop walks a copy, so a roll started while a text is being set cannot invalidate
            // it.
            if (roll.hasArrived()) continue;
            const std::int64_t next = numberOn(*roll.label) + roll.step;
            // Clamped because the rounded step may overshoot: 48 + 3 shows as 50.
            roll.label->setText(roll.step > 0 ? std::min(next, roll.target) : std::max(next, roll.target));
        }
        std::erase_if(_rolls, [](const Roll& roll) { return roll.hasArrived(); });
        if (!_rolls.empty()) return;
        log_debug("no label rolls any more");
        // Clearing the id along with the timer lets the next start() add a new one.
        game().timerManager().removeTimer(std::exchange(_timer, {}));
    }

    std::vector<Roll> _rolls;
    TimerId _timer{};
};

}  // namespace

void MovingNumbers::labelAddChangeTo(Ptr<zel::TextWidget> label, std::int64_t target) {
    RollingLabels::get().start(*label, target);
}

void MovingNumbers::flyAddValue(Ptr<zel::TextWidget> label, std::int64_t value) {
    namespace action = engine::action;
    // Stops a float that is still running, whose hide step would otherwise blank the new gain too
    // early.
    label->stopAllActions();
    label->setText(fmt::format("+{}", value));
    label->setVisible(true);
    // The resting height is stored on the first call only. A float cut short halfway leaves the
    // label raised, and reading its position again would make it creep upwards.
    if (label->getParam("posY").empty()) label->setIntParam("posY", toInt(label->getPositionY()));
    label->setPositionY(static_cast<float>(label->getIntParam("posY")));
    log_info("act begin");
    const Callback<> hide{*label, [label] {
                              log_info("label:setVisible(false)");
                              label->setVisible(false);
                          }};
    label->runAction(
        action::sequence({action::moveBy(GAIN_FLOAT_SECONDS, {0, GAIN_FLOAT_HEIGHT}), action::call(hide)}));
}
