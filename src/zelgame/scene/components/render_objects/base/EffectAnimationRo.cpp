/*
 * Draws one effect row with an animation set that the shared cache hands out by effect id. The
 * constructor builds with the id that `checkPack` answers, and `onPackArrived` builds again with
 * the id asked for and repeats the current play. A play is stored in `_play`, turned into an index
 * of the set by `start`, and ended by `finishPlay`. Ownership changes sides: normally the effect
 * keeps its node, but an attached effect with `autoRemove` is held by the node, which then lives
 * by its parent. `settleOwnership` decides this after each play and each change of parent.
 */
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

#include <array>

#include <fmt/format.h>

#include "core/managers/ResourceLoader.h"
#include "core/utils/BlendUtil.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "schema/effect.h"
#include "zelgame/scene/components/render_objects/base/DirectionRanges.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"

/// Holds an effect that nobody else has to, and ends it when the node goes.
class EffectAnimationRo::EffectNode : public engine::AnimationNode {
public:
    // Reached with `effect` set when the parent lets go of the node. The effect must drop its
    // pointer to the node before the member `effect` is released.
    ~EffectNode() override {
        if (effect) effect->forgetNode();
    }

    // Set only by `settleOwnership`. It is empty while the effect keeps the node, as the two would
    // otherwise keep each other alive for ever.
    Shared<EffectAnimationRo> effect;

protected:
    void onDestroy() override {
        if (effect) effect->destroy();
    }
};

namespace {

// An effect of `dirtype` 1 gets five ranges, one for each drawn direction. Another gets a single
// range at index 0, so with `totalFrame` 8 it runs from frame 1 to 8. The row's id is also the key
// in the cache, so all effects of one id share a set and its times.
Shared<engine::AnimationSet> loadEffectSet(const EffectRow& row) {
    auto& cache = engine::FrameAnimationDataCache::get();
    if (auto cached = cache.getAnimationSet(row.id)) {
        cached->reload();
        return cached;
    }
    const engine::AnimationSource source{
        .files = {fmt::format("effect/{0}/{0}.csprite", row.id)},
        .header = row.id,
        .ranges = row.dirtype == 1 ? directionRanges(row) : std::vector{engine::FrameRange{1, row.totalFrame}},
        .frameDelay = row.delay};
    return cache.getAnimationSet(row.id, {source}, ResourceLoader::PRIORITY_EFFECT);
}

}  // namespace

// An id without a row gives the base no node, so the piece counts as destroyed and `build` is
// skipped. The callbacks are stored before `build`, because a set already in memory can call
// `onSetLoaded` from inside it.
EffectAnimationRo::EffectAnimationRo(int effectId, Callback<> onLoaded, Callback<> onDownloaded)
    : AnimationRo(ConfigManager::getEffect(effectId) ? makeShared<EffectNode>() : nullptr),
      _realId(effectId),
      _onLoaded(std::move(onLoaded)),
      _onDownloaded(std::move(onDownloaded)) {
    if (const auto row = ConfigManager::getEffect(effectId)) {
        build(checkPack(effectId, row->ext, row->replaceId));
    } else {
        log_error_once("effect has no config:{}", effectId);
    }
}

// `_config` has to come first, since the scale, the blending and the directions are read from it.
// The second call, from `onPackArrived`, replaces row, set and lease together.
void EffectAnimationRo::build(int effectId) {
    _config = ConfigManager::getEffect(effectId);
    _set = loadEffectSet(*_config);
    _lease.take(AnimationRoReleaseUtil::Type::Effect, effectId, std::array<std::int64_t, 1>{effectId});
    animation()->switchTo(_set);
    animation()->setScale(rowScale().x, rowScale().y);
    setAlphaBlendFunc(_config->blend_mode == 1 ? BlendUtil::alpha_add() : BlendUtil::alpha_blend());
    setOffset(_config->offsetX, _config->offsetY);
    // Comes last: when the set is loaded already, the user's callback runs in here, and it must
    // find the effect fully set up. It may even end the effect.
    _set->addLoadedCallback({this, &EffectAnimationRo::onSetLoaded});
}

// Runs for each set that `build` takes, so `_onLoaded` can run twice: for the replacement and then
// for the effect itself. Setting the row's delay also undoes a duration set earlier for this id,
// as the times are shared. An effect without directions has data only at index 0, hence the test.
void EffectAnimationRo::onSetLoaded() {
    for (int index = 0; index < BattleConsts::ROLE_ANIMATION_RES_DIR_AMOUNT; ++index) {
        if (const auto data = _set->getAnimationData(index)) data->setDelayPerUnit(_config->delay);
    }
    // A copy, since the callback may replace itself.
    const auto onLoaded = _onLoaded;
    onLoaded();
}

// The load callback inside `build` may have ended the effect, so that is checked before the node
// is used. Calling `start` instead of `playAnimation` leaves a waiting `_onEnd` in place. A single
// play that was over is shown again, but its completion has been taken and does not run twice.
void EffectAnimationRo::onPackArrived() {
    build(_realId);
    if (isDestroyed()) return;
    if (_play.direction != Directions::None) start();
    // An effect that was put at a place of its own stays there.
    if (getParent() && getPosition() == engine::Vec2()) {
        setPosition(0, BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_HEIGHT / 2);
        setZOrder(RenderObjectConsts::ZOrders::Effect);
    }
    _onDownloaded.take()();
}

// Without the set `isLoaded` is false and the times read 0, while `_config` stays readable.
void EffectAnimationRo::onDestroy() {
    AnimationRo::onDestroy();
    _set = nullptr;
}

// A refused play drops `onEnd` without running it and leaves the current play alone. An accepted
// one replaces the earlier completion, also without running it.
void EffectAnimationRo::playAnimation(Directions direction, bool repeats, Callback<> onEnd, bool autoRemove) {
    if (isDestroyed() || direction == Directions::None || !isPlayable(direction)) return;
    _play = {direction, repeats, autoRemove};
    _onEnd = std::move(onEnd);
    start();
    settleOwnership(static_cast<bool>(getParent()));
}

// Without directions the one range is played at the index of `Up`, whatever direction was asked
// for, and the mirroring is left as it is.
void EffectAnimationRo::start() {
    const DrawnDirection drawn = hasDirections() ? getFlipX(_play.direction) : DrawnDirection{Directions::Up};
    if (hasDirections()) setFlipX(drawn.isMirrored);
    animation()->play(DrawnDirection::indexOf(drawn.direction), _play.repeats, {this, &EffectAnimationRo::finishPlay});
}

void EffectAnimationRo::finishPlay() {
    // The completion may let go of the effect.
    const auto self = weak_from_this().lock();
    // Read before the completion runs, since that may start a new play and overwrite `_play`. The
    // play that has ended decides whether the effect goes.
    const bool removes = _play.autoRemove;
    guarded(_onEnd.take());
    if (removes) destroy();
}

void EffectAnimationRo::setParent(Ptr<engine::Node> parent, std::optional<int> zOrder) {
    AnimationRo::setParent(parent, zOrder);
    if (!isDestroyed()) settleOwnership(static_cast<bool>(parent));
}

// The local `self` keeps the effect alive while the node gives up its reference. If that was the
// last one, as when an unheld effect is detached, the effect ends on return, so callers make this
// their last step. Inside a constructor `self` is empty and the effect keeps its node.
void EffectAnimationRo::settleOwnership(bool isAttached) {
    const auto self = std::static_pointer_cast<EffectAnimationRo>(weak_from_this().lock());
    const bool belongsToParent = self && isAttached && _play.autoRemove;
    static_cast<EffectNode&>(*getNode()).effect = belongsToParent ? self : nullptr;
    setKeepsNode(!belongsToParent);
}

int EffectAnimationRo::getAnimationCacheID() const {
    return _config->id;
}

bool EffectAnimationRo::hasDirections() const {
    return _config->dirtype == 1;
}

// A factor of 0 in the row counts as not given: `scalex` 0 and `scaley` 2 make {1, 2}. Effects
// with directions ignore both factors.
engine::Vec2 EffectAnimationRo::rowScale() const {
    if (hasDirections()) return {1, 1};
    return {_config->scalex != 0 ? _config->scalex : 1, _config->scaley != 0 ? _config->scaley : 1};
}

// A loaded set has already reported to `onSetLoaded`, so the new callback is run here. It is also
// kept for the set that a later pack brings.
void EffectAnimationRo::setLoadCallback(Callback<> onLoaded) {
    _onLoaded = onLoaded;
    if (isLoaded()) onLoaded();
}

void EffectAnimationRo::addLoadedCallback(Callback<> onLoaded) {
    if (_set) _set->addLoadedCallback(std::move(onLoaded));
}

// The twin direction is given in either case; only the mirroring depends on `_canFlipX`.
DrawnDirection EffectAnimationRo::getFlipX(Directions direction) const {
    const auto drawn = DrawnDirection::of(direction);
    return {drawn.direction, drawn.isMirrored && _canFlipX};
}

// Only the sign of the row's factor changes: a `scalex` of 2 becomes -2, and the height is
// untouched.
void EffectAnimationRo::setAnimationFlip(bool flipped) {
    if (!isDestroyed()) getNode()->setScaleX(flipped ? -rowScale().x : rowScale().x);
}

Ptr<engine::AnimationData> EffectAnimationRo::getAnimationDataByDir(Directions drawn) const {
    return _set ? _set->getAnimationData(hasDirections() ? DrawnDirection::indexOf(drawn) : 0) : nullptr;
}

double EffectAnimationRo::getTotalTime(Directions drawn) const {
    const auto data = getAnimationDataByDir(drawn);
    return data ? data->getDuration() : 0;
}

// Has no effect before the set has loaded; the wish is not kept for later.
void EffectAnimationRo::setTotalTime(Directions drawn, double seconds) {
    if (const auto data = getAnimationDataByDir(drawn)) data->setDuration(seconds);
}

void EffectAnimationRo::resetTotalTime(Directions drawn) {
    if (const auto data = getAnimationDataByDir(drawn)) data->setDelayPerUnit(_config->delay);
}

std::optional<engine::Rect> EffectAnimationRo::getBoundingBox() const {
    const auto current = getCurrentAnimationData();
    return current ? std::optional(current->getBoundingBox()) : std::nullopt;
}

void EffectAnimationRo::setAlphaBlendFunc(engine::BlendMode blend) {
    if (!isDestroyed()) getNode()->setBlendMode(blend);
}

void EffectAnimationRo::setAlphaAdd() {
    setAlphaBlendFunc(BlendUtil::alpha_add());
}

void EffectAnimationRo::setAlphaNormal() {
    setAlphaBlendFunc(BlendUtil::alpha_blend());
}

void EffectAnimationRo::setAnchorPoint(float x, float y) {
    if (!isDestroyed()) getNode()->setAnchorPoint(x, y);
}

void EffectAnimationRo::setReservedForRemove(bool reserved) {
    if (_set) _set->setReservedForRemove(reserved);
}
