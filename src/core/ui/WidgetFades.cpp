/*
 * Builds blink actions from one shared sequence and runs fades whose ids are remembered on the
 * widget itself. Those ids let a new fade stop the last one of its kind.
 */
#include "core/ui/WidgetFades.h"

#include <algorithm>

#include "platform/ui/Widget.h"

namespace {

constexpr int DIMMED = engine::OPAQUE / 5;

struct RunningFades {
    engine::ActionId fadeIn = 0;
    engine::ActionId fadeOut = 0;
};

// The record is attached on first use, with both ids 0. Callers keep the reference to write the
// new id back.
RunningFades& fadesOf(zel::Widget& widget) {
    const auto fades = widget.getAttachment<RunningFades>();
    return fades ? *fades : widget.attach<RunningFades>();
}

engine::Action blinkBetween(int first, int second, double seconds) {
    using namespace engine::action;
    constexpr double HOLD_SECONDS = 0.1;
    // One second gives fades of 0.4 and holds of 0.1, twice over. Below 0.2 seconds the fades drop
    // to 0, and the two holds still take 0.2.
    const double fade = std::max(0.0, seconds / 2 - HOLD_SECONDS);
    return sequence({fadeTo(fade, first), delay(HOLD_SECONDS), fadeTo(fade, second), delay(HOLD_SECONDS)});
}

}  // namespace

engine::Action WidgetFades::getBlinkAction(double seconds) {
    return blinkBetween(DIMMED, engine::OPAQUE, seconds);
}

engine::Action WidgetFades::getBlinkAction2(double seconds) {
    return blinkBetween(engine::OPAQUE, 0, seconds);
}

engine::Action WidgetFades::getBreathAction(bool forever) {
    return forever ? engine::action::repeatForever(getBlinkAction()) : getBlinkAction();
}

engine::Action WidgetFades::getBreathActionWithTime(int times) {
    return engine::action::repeat(getBreathAction(), times);
}

void WidgetFades::runFadeInAction(Ptr<zel::Widget> widget, double seconds) {
    engine::ActionId& running = fadesOf(*widget).fadeIn;
    widget->stopAction(running);
    running = widget->runAction(engine::action::fadeIn(seconds));
}

void WidgetFades::runFadeOutAction(Ptr<zel::Widget> widget, double seconds) {
    engine::ActionId& running = fadesOf(*widget).fadeOut;
    widget->stopAction(running);
    // An earlier fade-out may have left the widget hidden or half transparent.
    widget->setVisible(true);
    widget->setOpacity(engine::OPAQUE);
    running = widget->runAction(engine::action::sequence({engine::action::fadeOut(seconds), engine::action::hide()}));
}
