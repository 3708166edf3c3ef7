/*
 * Keeps three sorts of effect apart on one holder widget by the suffix of their names, so that the
 * same effect id can serve as a one-off, a hit and a buff at once. Lasting effects are recorded in
 * `_lasting` and hit effects in `_hurtEffectId`, and removal works from these records. `attach`
 * has to come first: without a holder nothing is shown.
 */
#include "zelgame/petFight/view/fighter/FighterEffects.h"

#include "core/ui/WidgetEffects.h"

namespace {

/// Over the feet, where one-off and hit effects show.
constexpr engine::Vec2 BODY_POINT{0, 60};
constexpr float HURT_TURN = 75;
constexpr float BIG_HIT_SCALE = 2;
const std::string HURT_SUFFIX = "hurt";
const std::string LASTING_SUFFIX = "buff";

// For a body 160 high, the middle is 80 and the feet 0; a location that is neither gives the full
// 160.
float heightAt(int location, float bodyHeight) {
    switch (location) {
        case FighterEffects::Middle: return bodyHeight / 2;
        case FighterEffects::Feet: return 0;
        default: return bodyHeight;
    }
}

}  // namespace

void FighterEffects::playOnce(int effectId) {
    const Ptr<zel::Widget> holder = _holder;
    if (!holder || effectId == 0) return;
    WidgetEffects::addEffectRo(holder, effectId,
                               {.offset = BODY_POINT,
                                .once = true,
                                .remove = true,
                                .order = PetFightConst::ZOrders::Effect,
                                .suffix = "once" + std::to_string(++_onceCount)});
}

void FighterEffects::playHurt(int effectId, PetFightConst::CampType camp) {
    const Ptr<zel::Widget> holder = _holder;
    if (!holder) return;
    // One hit effect is kept at a time, so a different id first clears the old one.
    if (_hurtEffectId != 0 && _hurtEffectId != effectId)
        WidgetEffects::removeEffect(holder, _hurtEffectId, HURT_SUFFIX);
    _hurtEffectId = effectId;
    const auto effect = WidgetEffects::findEffect(holder, effectId, HURT_SUFFIX);
    const auto shown =
        effect
            ? effect
            : WidgetEffects::addEffectRo(
                  holder, effectId,
                  {.offset = BODY_POINT, .once = true, .order = PetFightConst::ZOrders::Effect, .suffix = HURT_SUFFIX});
    if (!shown) return;
    shown->setVisible(true);
    shown->setRotation(camp == PetFightConst::CampType::Attacker ? -HURT_TURN : HURT_TURN);
    shown->setScale(effectId == PetFightConst::BigHitEffect ? BIG_HIT_SCALE : 1);
    shown->setLooping(false);
    // The sprite may be removed while it plays, so the callback holds it weakly and checks it
    // before hiding it.
    shown->play({holder.get(), [shown = Weak<zel::SpriteWidget>(shown)] {
                     if (const Ptr<zel::SpriteWidget> sprite = shown) sprite->setVisible(false);
                 }});
}

void FighterEffects::add(int effectId, int location, float bodyHeight) {
    const Ptr<zel::Widget> holder = _holder;
    if (!holder || effectId == 0 || has(effectId)) return;
    WidgetEffects::addEffectRo(holder, effectId, {.order = PetFightConst::ZOrders::Effect, .suffix = LASTING_SUFFIX});
    _lasting[effectId] = location;
    placeAll(bodyHeight);
}

void FighterEffects::remove(int effectId) {
    // The record goes even when the holder is gone, which lets the loop in `removeAll` come to an
    // end.
    if (!_lasting.erase(effectId)) return;
    if (const Ptr<zel::Widget> holder = _holder) WidgetEffects::removeEffect(holder, effectId, LASTING_SUFFIX);
}

void FighterEffects::removeAll() {
    while (!_lasting.empty()) remove(_lasting.begin()->first);
    if (const Ptr<zel::Widget> holder = _holder; holder && _hurtEffectId != 0)
        WidgetEffects::removeEffect(holder, _hurtEffectId, HURT_SUFFIX);
    // 0 stands for no hit effect, so the next hurt has nothing to clear.
    _hurtEffectId = 0;
}

void FighterEffects::placeAll(float bodyHeight) {
    const Ptr<zel::Widget> holder = _holder;
    if (!holder) return;
    for (const auto& [effectId, location] : _lasting) {
        if (const auto effect = WidgetEffects::findEffect(holder, effectId, LASTING_SUFFIX))
            effect->setPosition(0, heightAt(location, bodyHeight));
    }
}
