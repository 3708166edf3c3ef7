/*
 * Plays one-shot effects on actors that are hit and reuses them by effect id. show takes an idle
 * effect or makes one, enters it in _playing and starts it; the end callback undoes the turn and
 * scale and gives the effect back. The shared pointer in _playing keeps an effect alive until
 * then. endAll destroys those in _playing and leaves the idle ones for later hits.
 */
#include "zelgame/scene/view/skill/HitEffects.h"

#include <utility>

#include "core/GameMode.h"
#include "core/base/Shader.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Random.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"

namespace {

constexpr std::size_t MAX_IDLE_HIT_EFFECTS = 6;
constexpr double HIT_HIGHLIGHT_TIME = 0.3;

float randomHitScale() {
    return 1 - 0.1F * static_cast<float>(game().random().between(0, 3));
}

// Other values of turning, or Dir without a living caster, leave the node as it is.
void turnHitEffect(engine::Node& node, Ptr<const ActorSo> caster, int turning) {
    if (turning == SkillConsts::Random) {
        node.setRotation(45.0F * static_cast<float>(game().random().between(1, 8)));
        // The axes are drawn separately, so the effect can also come out stretched.
        node.setScaleX(randomHitScale());
        node.setScaleY(randomHitScale());
    } else if (turning == SkillConsts::Dir && caster && !caster->hasDestroy()) {
        node.setRotation(SkillEffectUtil::degreesOf(caster->getDirStateConst()));
    }
}

}  // namespace

void HitEffects::show(int effectId, engine::Node& layer, ActorSo& target, Ptr<const ActorSo> caster, int turning) {
    const Ptr<EffectAnimationRo> effect = allocHitEffect(effectId);
    if (!effect) return;
    effect->setParent(&layer);
    effect->setPosition(SkillEffectBase::hitPointOf(target) + engine::Vec2(0, target.getBodyJumpingHeight()));

    engine::Node& node = *effect->getNode();
    // The scale is captured before turnHitEffect changes it. Without the restoring, a pooled
    // effect would bring its old turn to a hit that asks for none. The target is held weakly
    // because it may go before the animation ends.
    const auto onEnd = [this, effect, hit = Weak(&target), scale = engine::Vec2(node.getScaleX(), node.getScaleY())] {
        if (hit) hit->subHitedEffectCount();
        effect->getNode()->setRotation(0);
        effect->getNode()->setScale(scale.x, scale.y);
        freeHitEffectToPool(*effect);
    };
    turnHitEffect(node, caster, turning);
    target.addHitedEffectCount();
    effect->playAnimation(BattleConsts::DIRECTION_UP, false, {this, onEnd});
}

HitEffects::Effect HitEffects::allocHitEffect(int effectId) {
    Effect effect;
    if (const auto idle = findIn(_idle, effectId); idle && !idle->empty()) {
        effect = idle->back();
        idle->pop_back();
    } else {
        effect = makeRo<EffectAnimationRo>(effectId);
    }
    if (effect) _playing.emplace(effect.get(), effect);
    return effect;
}

void HitEffects::freeHitEffectToPool(EffectAnimationRo& effect) {
    // Copied before the erase, which could otherwise drop the last owner while the effect is still
    // used below.
    const Effect held = _playing.at(&effect);
    _playing.erase(&effect);

    auto& idle = _idle[effect.getRealId()];
    // When the two ids differ, the effect is not kept, so the next request for this id makes a new
    // one.
    const bool isSubstitute = effect.getAnimationCacheID() != effect.getRealId();
    if (isSubstitute || idle.size() >= MAX_IDLE_HIT_EFFECTS) return effect.destroy();
    effect.stopAnimation();
    effect.setParent(nullptr);
    idle.push_back(held);
}

void HitEffects::endAll() {
    // The map is emptied first, so a change to _playing during destroy cannot disturb the loop.
    for (const auto& [key, effect] : std::exchange(_playing, {})) effect->destroy();
}

void HitEffects::playHitShader(ActorSo& target) {
    const Ptr<BaseRo> body = target.getRo()->getParts(Parts::Body);
    if (!body) return;
    body->setEffect(Shader::SHADER_EFFECT_TYPE_HIGHLIGHT);
    // The callback is tied to the body and not to this object, so the method can be static.
    game().timerManager().delayToTime({*body, [body] { body->setEffect(); }}, HIT_HIGHLIGHT_TIME);
}
