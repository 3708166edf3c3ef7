/*
 * Hangs up to three effects on its own node: a middle one, and two copies of a wing effect of
 * which one is flipped. playAnimation starts them together, but only the left wing gets the
 * completion, so a pair does not report twice. The members share ownership, and onDestroy destroys
 * whichever effects were made.
 */
#include "zelgame/scene/components/render_objects/MirrorEffectRo.h"

namespace {

constexpr int MIRROR_MIDDLE_Z_ORDER = 1;
constexpr int MIRROR_WING_Z_ORDER = 2;

}  // namespace

MirrorEffectRo::MirrorEffectRo(int wingEffectId, int midEffectId, engine::Vec2 offset, Callback<> onLoaded) {
    if (midEffectId != 0) _middEffect = makeRo<EffectAnimationRo>(midEffectId);
    if (_middEffect) _middEffect->setParent(getNode(), MIRROR_MIDDLE_Z_ORDER);

    if (wingEffectId != 0) _leftEffect = makeRo<EffectAnimationRo>(wingEffectId, onLoaded);
    if (!_leftEffect) return;
    _rightEffect = makeRo<EffectAnimationRo>(wingEffectId, onLoaded);
    _rightEffect->setAnimationFlip(true);
    _rightEffect->setParent(getNode(), MIRROR_WING_Z_ORDER);
    _leftEffect->setParent(getNode(), MIRROR_WING_Z_ORDER);
    if (!_middEffect) return;
    // The flipped copy takes the offset with x negated: (30, 10) puts the left wing at (30, 10)
    // and the right one at (-30, 10).
    _leftEffect->setPosition(offset);
    _rightEffect->setPosition(-offset.x, offset.y);
}

void MirrorEffectRo::playAnimation(Directions direction, bool repeats, Callback<> onEnd, bool autoRemove) {
    if (_leftEffect) _leftEffect->playAnimation(direction, repeats, std::move(onEnd), autoRemove);
    if (_rightEffect) _rightEffect->playAnimation(direction, repeats, {}, autoRemove);
    if (_middEffect) _middEffect->playAnimation(direction, repeats, {}, autoRemove);
}

void MirrorEffectRo::onDestroy() {
    for (const auto& effect : {_leftEffect, _rightEffect, _middEffect}) {
        if (effect) effect->destroy();
    }
}
