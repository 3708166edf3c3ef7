/*
 * Covers a scene with a half-transparent black layer that holds one wrapped text and a label that
 * closes it. The constructor builds both from the screen size it is given. Drags and the wheel
 * both end in scrollBy, which keeps the limits.
 */
#include "core/debug/ErrorOverlay.h"

#include <algorithm>

#include "platform/engine/input/InputEvents.h"
#include "platform/engine/text/TextNode.h"

void ErrorOverlay::showOn(engine::Node& scene, engine::Size screen, const std::string& message) {
    constexpr int Z_ORDER = 9999;
    // The constructor gives every overlay this name, so the lookup finds an earlier one and the
    // later message is dropped.
    if (!scene.getChildByName(NAME)) scene.addChild(makeShared<ErrorOverlay>(screen, message), Z_ORDER);
}

ErrorOverlay::ErrorOverlay(engine::Size screen, const std::string& message)
    : ColorLayer(engine::Color::rgb(0, 0, 0, 128), screen) {
    constexpr float FONT_SIZE = 30;
    setName(NAME);
    setTouchEnabled(true);
    setClippingEnabled(true);
    const auto label = add<engine::TextNode>("\n" + message + "\n\n", engine::TextStyle{.size = FONT_SIZE});
    label->setWrapWidth(screen.width);
    label->setAnchorPoint(0, 1);
    label->setPosition(0, screen.height);
    _label = label;
    addCloseButton();
}

void ErrorOverlay::addCloseButton() {
    constexpr float FONT_SIZE = 48;
    constexpr float MARGIN = 5;
    const auto button = add<engine::TextNode>("关闭", engine::TextStyle{.size = FONT_SIZE});
    button->setAnchorPoint(1, 1);
    button->setPosition(getContentSize().width - MARGIN, getContentSize().height - MARGIN);
    button->setTouchListener({.began = {this, [] { return true; }}, .ended = {this, [this] { destroy(); }}});
}

void ErrorOverlay::onTouchMoved(const engine::Touch& touch) {
    scrollBy(touch.delta().y);
}

bool ErrorOverlay::onWheel(const engine::Wheel& wheel) {
    constexpr float NOTCH = 60;
    scrollBy(-wheel.delta.y * NOTCH);
    return true;
}

void ErrorOverlay::scrollBy(float distance) {
    const float top = getContentSize().height;
    // The text hangs from its top edge, so its y is where that edge stands. On a screen 600 high,
    // a text of 1000 moves between 600 and 1000, where its last line reaches the bottom. A shorter
    // text gets 600 for both bounds and stays put; without the max, clamp would get its bounds in
    // the wrong order.
    const float highest = std::max(top, _label->getContentSize().height);
    _label->setPositionY(std::clamp(_label->getPositionY() + distance, top, highest));
}
