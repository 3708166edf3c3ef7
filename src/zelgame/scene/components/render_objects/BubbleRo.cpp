/*
 * Shows a text on a background sized to fit it, and hides the whole bubble three seconds after the
 * latest text.
 */
#include "zelgame/scene/components/render_objects/BubbleRo.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/text/TextNode.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"

namespace {

constexpr double SAY_SECONDS = 3;
constexpr float SAY_PADDING = 25;

}  // namespace

BubbleRo::BubbleRo() {
    _background = getNode()->add<engine::Sprite>("scene_chat_bg.png");
    _background->setAnchorPoint(0.5F, 0);
    _background->setVisible(false);

    _label = getNode()->add<engine::TextNode>("", engine::TextStyle{.size = BattleConsts::NPC_CHAT_FONT_SIZE});
    _label->setTextColor(BattleConsts::NPC_CHAT_COLOR);
    _label->setWrapWidth(BattleConsts::NPC_CHAT_FONT_SIZE * BattleConsts::NPC_CHAT_SINGLE_TEXT_COUNT);
    _label->setAnchorPoint(0.5F, 0);
    // The background is a whole padding taller than the text, so half of it, 12.5, stays free
    // below and above.
    _label->setPositionY(SAY_PADDING / 2);
}

std::optional<int> BubbleRo::fixedZOrder() const {
    return RenderObjectConsts::ZOrders::Bubble;
}

void BubbleRo::updateContent(const std::string& text) {
    if (isDestroyed()) return;
    _label->setString(text);
    const engine::Size size = _label->getContentSize();
    _background->setContentSize({size.width + SAY_PADDING, size.height + SAY_PADDING});
    _background->setVisible(true);

    // Drops the hiding still due for the previous text. Otherwise a text set two seconds after
    // another would vanish after one second.
    _sayDelayAction.dropCallbacks();
    game().timerManager().delayToTime({_sayDelayAction, [this] { setVisible(false); }}, SAY_SECONDS);
}
