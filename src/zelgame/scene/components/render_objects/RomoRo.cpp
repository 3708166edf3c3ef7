/*
 * Alternates between two states: the end of a play calls rest, which hides the effect and starts
 * _delayTime, and update calls play once that reaches the cycle time.
 */
#include "zelgame/scene/components/render_objects/RomoRo.h"

#include "zelgame/scene/model/consts/RenderObjectConsts.h"

RomoRo::RomoRo(const RomoVo& romoVo, Callback<> onLoaded)
    : EffectAnimationRo(romoVo.getModelID(), std::move(onLoaded)), _romoVo(romoVo) {
    play();
}

std::optional<int> RomoRo::fixedZOrder() const {
    return RenderObjectConsts::ZOrders::Romo;
}

void RomoRo::play() {
    _delayTime.reset();
    EffectAnimationRo::setVisible(_visible);
    playAnimation(Directions::Up, false, {this, &RomoRo::rest});
}

void RomoRo::rest() {
    // Calls the base directly, so _visible keeps the holder's wish for the next play.
    EffectAnimationRo::setVisible(false);
    _delayTime = 0;
}

void RomoRo::update(double seconds) {
    if (!_delayTime) return;
    *_delayTime += seconds;
    if (*_delayTime >= _romoVo.getCycleTime()) play();
}

void RomoRo::setVisible(bool visible) {
    _visible = visible;
    if (!visible) EffectAnimationRo::setVisible(false);
}
