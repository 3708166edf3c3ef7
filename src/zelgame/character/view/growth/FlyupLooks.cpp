/*
 * Draws what the fly-up windows share: an effect at its configured offset and scale, a ball filled
 * to a share of its height with a line on the surface, and a bonus as text.
 */
#include "zelgame/character/view/growth/FlyupLooks.h"

#include <cmath>

#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/SpriteWidget.h"

namespace FlyupLooks {

void addEffect(Ptr<zel::Widget> widget, const FlyupDefine::Effect& effect) {
    const auto sprite = UIUtil::addEffect(widget, effect.id, {.offset = effect.offset});
    sprite->setScale(effect.scaleX, effect.scaleY);
}

void fillBall(const layout::FlyBall& ball, const FlyupVo::PointExp& progress, float lineOffset) {
    constexpr float WIDEST_LINE_SCALE = 0.5F;
    ball.pbFill->setValue(static_cast<double>(progress.current), static_cast<double>(progress.total));
    const float radius = ball.pbFill->getHeight() / 2;
    const float height = 2 * radius * static_cast<float>(ball.pbFill->getPercent());
    // Half the chord of the circle at that height. With radius 50 and a fifth filled, height is 20
    // and halfChord sqrt(20 * 80) = 40, so the line is scaled to 0.4; an empty or full ball gives
    // 0.
    const float halfChord = std::sqrt(height * (2 * radius - height));
    ball.wtLine->setScale(WIDEST_LINE_SCALE * halfChord / radius, 1);
    ball.wtLine->setPosition(radius, height + lineOffset);
}

std::string bonusText(int flyupLevel) {
    return "+" + numberText(FlyupVo::getNextFlyupAttrAddPercent(flyupLevel) * 100) + "%";
}

}  // namespace FlyupLooks
