// How touches become a widget's events.
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"

namespace zel {

namespace {

TouchEvent touchEventOf(Widget& widget, const engine::Touch& touch) {
    const auto toUi = WidgetManager::get().getRootWidget()->getNodeToWorldTransform().inverse();
    return {{&widget, &widget},
            toUi.apply(touch.location),
            toUi.apply(touch.startLocation),
            toUi.apply(touch.location) - toUi.apply(touch.previousLocation)};
}

}  // namespace

void Widget::setTouchEnabled(bool enabled) {
    _isTouchChosen = true;
    Node::setTouchEnabled(enabled);
}

bool Widget::isEnabled() const {
    const auto parent = getParentWidget();
    return _isEnabled && (!parent || parent->isEnabled());
}

void Widget::clearEventsInTree() {
    _events.clearAllBut(Destroy.name);
    for (const auto child : _widgets) child->clearEventsInTree();
}

bool Widget::onTouchBegan(const engine::Touch& touch) {
    // A second finger is swallowed but presses nothing.
    if (_touchId && _touchId != touch.id) return true;
    for (auto above = getParentWidget(); above; above = above->getParentWidget()) {
        if (!above->onTouchBeganBelow(touch)) continue;
        engine::Director::get().input().captureTouch(touch.id, *above);
        return true;
    }
    _touchId = touch.id;
    if (!isEnabled()) return true;
    setPressed(true);
    raiseTouch(TouchBegan, global::TouchBegan, touch);
    return true;
}

void Widget::onTouchMoved(const engine::Touch& touch) {
    if (_touchId != touch.id) return;
    for (auto above = getParentWidget(); above; above = above->getParentWidget()) {
        if (!above->interceptsTouch(touch)) continue;
        engine::Director::get().input().captureTouch(touch.id, *above);
        return;
    }
    if (_isPressed) raise(TouchMoved, touchEventOf(*this, touch));
}

void Widget::onTouchEnded(const engine::Touch& touch) {
    if (_touchId != touch.id) return;
    // A pressed widget is drawn smaller, yet a finger that stayed where it came down is still on it.
    constexpr float STEADY_FINGER = 8;
    const bool isInside = hitTest(touch.location) || touch.location.distance(touch.startLocation) < STEADY_FINGER;
    if (!isInside || !isVisibleInTree()) return cancelPress(touch);

    _touchId.reset();
    const bool wasPressed = _isPressed;
    setPressed(false);
    if (wasPressed) raiseTouch(TouchEnded, global::TouchEnded, touch);
    if (wasPressed || !isEnabled()) click(touch);
}

void Widget::onTouchCancelled(const engine::Touch& touch) {
    cancelPress(touch);
}

void Widget::cancelPress(const engine::Touch& touch) {
    if (_touchId != touch.id) return;
    _touchId.reset();
    if (!_isPressed) return;
    setPressed(false);
    raiseTouch(TouchLeaved, global::TouchLeaved, touch);
}

void Widget::performClick() {
    const auto center = getScreenCenter();
    click({.location = center, .previousLocation = center, .startLocation = center});
}

void Widget::click(const engine::Touch& touch) {
    if (isRetired()) return;
    if (!isEnabled()) return raise(DisabledClicked, touchEventOf(*this, touch));
    onClick();
    raiseTouch(Clicked, global::Clicked, touch);
}

void Widget::raiseTouch(EventType<TouchEvent> own, EventType<TouchEvent> global, const engine::Touch& touch) {
    const auto event = touchEventOf(*this, touch);
    _events.emit(own, event);
    WidgetManager::get().GlobalEventSet().emit(global, event);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(_isPressed, pressed) != pressed) onPressedChanged();
}

}  // namespace zel
