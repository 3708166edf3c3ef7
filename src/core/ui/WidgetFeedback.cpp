/*
 * Listens to the global touch events of all widgets and picks by type and parameters which of them
 * respond. A press shrinks the widget, a release or a finger leaving it springs it back, and a
 * click plays the sound. Both bounces share one action tag, so the later one takes over from the
 * earlier.
 */
#include "core/ui/WidgetFeedback.h"

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

namespace {

constexpr double BOUNCE_SECONDS = 0.1;
constexpr float PRESSED_SCALE = 0.9F;
constexpr float RELEASED_SCALE = 1.2F;
constexpr int BOUNCE_ACTION_TAG = 56;

bool hasClickSound(const zel::Widget& widget) {
    const std::string_view type = widget.getType();
    return type == "Button" || type == "Checkbox" || type == "RadioButton" || type == "StateContainer";
}

// A Picturebox bounces but makes no click sound.
bool isFeedbackWidget(const zel::Widget& widget) {
    return hasClickSound(widget) || widget.getType() == "Picturebox";
}

bool respondsUnless(const zel::Widget& widget, std::string_view optOut) {
    // Any text in the parameter opts out, even "0" or "false".
    return widget.isEnabled() && widget.isTouchEnabled() && widget.getParam(optOut).empty();
}

void runBounce(zel::Widget& widget, engine::Action action) {
    if (widget.isRetired()) return;
    // A quick release cuts the press short here, so the two do not pull at the scale together.
    // Actions without this tag run on.
    widget.stopActionByTag(BOUNCE_ACTION_TAG);
    widget.runAction(std::move(action), BOUNCE_ACTION_TAG);
}

}  // namespace

WidgetFeedback::WidgetFeedback(zel::EventSet& globalEvents, std::int64_t now) : _lastTouchTime(now) {
    globalEvents.subscribeEvent(zel::global::TouchBegan, {this, &WidgetFeedback::onPressed});
    globalEvents.subscribeEvent(zel::global::TouchEnded, {this, &WidgetFeedback::onReleased});
    globalEvents.subscribeEvent(zel::global::TouchLeaved, {this, &WidgetFeedback::onReleased});
    globalEvents.subscribeEvent(zel::global::Clicked, {this, &WidgetFeedback::onClicked});
}

void WidgetFeedback::onPressed(const zel::TouchEvent& event) {
    // Noted before the checks below, so touches on widgets that do not bounce count as well.
    _lastTouchTime = toInt<std::int64_t>(game().clock().unixSeconds());
    zel::Widget& widget = *event.sender;
    if (!isFeedbackWidget(widget) || !respondsUnless(widget, "scale_disabled")) return;
    runBounce(widget, engine::action::scaleTo(BOUNCE_SECONDS, PRESSED_SCALE));
}

void WidgetFeedback::onReleased(const zel::TouchEvent& event) {
    using engine::action::scaleTo;
    zel::Widget& widget = *event.sender;
    // "scale_force" is read only for the release: a widget that bounces by it alone does not
    // shrink when pressed.
    const bool bounces = isFeedbackWidget(widget) || !widget.getParam("scale_force").empty();
    if (!bounces || !respondsUnless(widget, "scale_disabled")) return;
    runBounce(widget, engine::action::sequence({scaleTo(BOUNCE_SECONDS, RELEASED_SCALE), scaleTo(BOUNCE_SECONDS, 1)}));
}

void WidgetFeedback::onClicked(const zel::TouchEvent& event) {
    fireGlobalEvent(Event::ClickWidget{});
    const zel::Widget& widget = *event.sender;
    if (hasClickSound(widget) && respondsUnless(widget, "audio_disable") && !game().ui().isOpenUI()) {
        game().audio().playEffect("click");
    }
    // Cleared after the check above and on every click, so an open state silences one click at
    // most.
    game().ui().setOpenState(false);
}
