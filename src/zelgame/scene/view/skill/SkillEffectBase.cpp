/*
 * Runs a cast by counting what is still pending. play takes the first hold, calls start and
 * releases it; playEffect adds a hold that ends with its animation, and at zero the updates stop
 * and the done callback runs. The object itself is the front part, and a back node is made only on
 * demand. reset detaches both so that the player can be used again.
 */
#include "zelgame/scene/view/skill/SkillEffectBase.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "schema/skill.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"

SkillEffectBase::~SkillEffectBase() {
    if (_backNode) _backNode->destroy();
}

void SkillEffectBase::onDestroy() {
    stopUpdates();
    // Cleared before the node is destroyed, so the destructor does not destroy it a second time.
    if (const auto back = std::exchange(_backNode, nullptr)) back->destroy();
}

void SkillEffectBase::play(const SkillCast& cast, Callback<> onDone) {
    _onDone = std::move(onDone);
    // This hold belongs to play itself: an effect that ends while start is still running cannot
    // finish the cast early. If start holds nothing, release below finishes it at once.
    _pending = 1;
    guarded([&] { start(cast); });
    release();
}

void SkillEffectBase::release() {
    if (--_pending > 0) return;
    // The done callback may give up the last owner of this player, so self keeps it alive until
    // the method returns.
    const auto self = shared_from_this();
    stopUpdates();
    _onDone.take()();
}

void SkillEffectBase::reset() {
    setParent(nullptr);
    // Detached but not destroyed, as standAt adds the same node again for the next cast.
    if (_backNode) _backNode->removeFromParent(false);
}

engine::Vec2 SkillEffectBase::hitPointOf(const ActorSo& actor) {
    const auto ro = actor.getRo();
    // Half the actor's height plus its offset: 120 and 10 give 70. Without a render object the
    // point is the actor's position.
    const double height = ro ? ro->getCheckRect().height / 2 + actor.getVo()->getHurtOffsetY() : 0;
    return actor.getPosition() + engine::Vec2(0, height);
}

engine::Node& SkillEffectBase::backNode() {
    if (!_backNode) _backNode = makeShared<engine::Node>();
    return *_backNode;
}

void SkillEffectBase::standAt(engine::Vec2 point) {
    setPosition(point);
    setParent(&_view.frontNode());
    // Only an existing back node is placed, so backNode() has to be called before this for its
    // content to appear.
    if (!_backNode) return;
    _backNode->setPosition(point);
    _view.backNode().addChild(_backNode);
}

SkillEffectBase::Effect SkillEffectBase::makeEffect(int effectId, engine::Node& parent, engine::Vec2 position,
                                                    float scale) {
    // An id of 0 or less gives an empty effect, which playEffect and showEffect ignore.
    const Effect effect = effectId > 0 ? makeRo<EffectAnimationRo>(effectId) : nullptr;
    if (!effect) return nullptr;
    effect->setParent(&parent);
    effect->setPosition(position);
    effect->setVisible(false);
    if (scale != 1) effect->setScale(scale);
    return effect;
}

int SkillEffectBase::effectOf(const SkillRow& skill, int position, int fallback) {
    const auto entry = findNth(skill.effect, position);
    return entry ? *entry : fallback;
}

void SkillEffectBase::playEffect(const Effect& effect, std::optional<double> delay) {
    if (!effect) return;
    // Taken before the delay, not in begin; otherwise the cast could finish while this effect is
    // still waiting.
    hold();
    // The callbacks do not own the effect, so the caller must keep it until it ends.
    const auto begin = [this, playing = effect.get()] {
        const auto onEnd = [this, playing] {
            playing->setVisible(false);
            release();
        };
        playing->setVisible(true);
        playing->playAnimation(Directions::Up, false, {this, onEnd});
    };
    delay ? after(*delay, {this, begin}) : begin();
}

// Takes no hold, so a repeating effect does not keep the cast from finishing.
void SkillEffectBase::showEffect(const Effect& effect, bool repeats) {
    if (!effect) return;
    effect->setVisible(true);
    effect->playAnimation(Directions::Up, repeats);
}

void SkillEffectBase::after(double seconds, Callback<> call) {
    game().timerManager().delayToTime({this, std::move(call)}, seconds);
}

void SkillEffectBase::startUpdates() {
    game().director().scheduler().schedule({_updates, [this](double dt) { update(dt); }});
}
