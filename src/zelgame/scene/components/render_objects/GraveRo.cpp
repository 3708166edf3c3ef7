/*
 * Puts a backing picture and a text node at the same spot on the grave's sprite, and refreshTime
 * drives both from one string. Empty text hides the backing, so its visibility doubles as the
 * answer of showsCountdown.
 */
#include "zelgame/scene/components/render_objects/GraveRo.h"

#include "platform/engine/text/TextNode.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"

namespace {

/// From the picture's bottom left corner.
constexpr engine::Vec2 COUNTDOWN_POSITION{160, 360};
constexpr int COUNTDOWN_Z_ORDER = 100;
constexpr float COUNTDOWN_BACKGROUND_SCALE = 0.35F;
constexpr float COUNTDOWN_FONT_SIZE = 22;

}  // namespace

GraveRo::GraveRo() {
    setTexture("ui/other/grave.png");

    const auto background = getNode()->add<engine::Sprite>("scale3_adwordbg.png");
    background->setScale(COUNTDOWN_BACKGROUND_SCALE);
    background->setPosition(COUNTDOWN_POSITION);
    background->setLocalZOrder(COUNTDOWN_Z_ORDER);
    // Until the boss's return is known there is nothing to back.
    background->setVisible(false);
    _background = background;

    // Both children share one z order, so only the order of adding can put the text over its
    // backing.
    _countdown = getNode()->add<engine::TextNode>("", engine::TextStyle{.size = COUNTDOWN_FONT_SIZE});
    _countdown->setPosition(COUNTDOWN_POSITION);
    _countdown->setLocalZOrder(COUNTDOWN_Z_ORDER);
}

std::optional<int> GraveRo::fixedZOrder() const {
    return RenderObjectConsts::ZOrders::Shadow;
}

void GraveRo::refreshTime(const std::string& text) {
    if (_countdown) _countdown->setString(text);
    // The constructor hides the backing, so showsCountdown is false until a first text that is not
    // empty.
    if (_background) _background->setVisible(!text.empty());
}

bool GraveRo::showsCountdown() const {
    return _background && _background->isVisible();
}
