/*
 * Shows a model with one animation set for each action, taken only when the action is needed. A
 * looping play on a hidden piece waits in `_cacheAnimationData` until `setVisible`.
 * `switchToAction` finds or creates the set, joins merged actions from their loaded parts, and
 * otherwise goes to the fallback action. Every set enters `_animationSets` through `hold`, which
 * also arranges for `onActionLoaded` to carry out the times and callbacks waiting in `_awaiting`.
 */
#include "zelgame/scene/components/render_objects/base/SplitModelAnimationRo.h"

#include <utility>

#include "core/managers/ResourceLoader.h"
#include "platform/base/Guard.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "zelgame/scene/components/render_objects/base/ModelCatalog.h"

SplitModelAnimationRo::SplitModelAnimationRo(int modelId, bool isFront, Callback<> onDownloaded)
    : ModelRo(modelId, isFront, std::move(onDownloaded)) {
    if (!isDestroyed()) rebuild();
}

// Callbacks go first, so that a late load of the replacement cannot use up what waits for the
// model itself. `_awaiting` is kept, and `hold` applies it to the new sets. The node shows nothing
// until an action is started.
void SplitModelAnimationRo::rebuild() {
    _loads.dropCallbacks();
    _animationSets.clear();
    _lease.take(AnimationRoReleaseUtil::Type::SplitModel, model().baseKey, model().actionSetIds);
    animation()->switchTo(nullptr);
}

void SplitModelAnimationRo::onDestroy() {
    _loads.retire();
    _animationSets.clear();
    ModelRo::onDestroy();
}

const std::vector<std::int64_t>& SplitModelAnimationRo::getAnimationCacheIDs() const {
    return model().actionSetIds;
}

// A set that is already held or cached is played even while hidden. There is one place for a held
// play, so a newer request replaces it.
bool SplitModelAnimationRo::holdBack(Actions action, Directions direction, bool repeats) {
    if (isVisible() || findSet(action)) return false;
    _cacheAnimationData = {action, direction, repeats};
    return true;
}

void SplitModelAnimationRo::setVisible(bool visible) {
    ModelRo::setVisible(visible);
    if (!visible) return;
    // Emptied before playing, because the play itself clears or refills this place. A held play
    // that does not repeat is discarded here.
    const auto held = std::exchange(_cacheAnimationData, std::nullopt);
    // The kind of part has had its say on this play already.
    if (held && held->isRepeat) ModelRo::playAnimation(held->action, held->dir);
}

// Each set holds one action, so its first direction is at index 0. If neither the action nor its
// fallbacks give a set, the node keeps the one it has.
int SplitModelAnimationRo::switchToAction(Actions action) {
    // The bound keeps fallbacks that name each other from going round for ever.
    constexpr int MAX_FALLBACKS = 8;
    for (int step = 0; step < MAX_FALLBACKS; ++step) {
        const auto rule = findMergeRule(action);
        if (const auto set = rule ? merge(action, *rule) : holdOrCreate(action)) {
            set->reload();
            animation()->switchTo(_animationSets.at(action));
            break;
        }
        if (!rule || rule->default_ == action) break;
        action = rule->default_;
    }
    return 0;
}

Ptr<const StateConsts::ActionMerge> SplitModelAnimationRo::findMergeRule(Actions action) const {
    return StateConsts::ActionMergeParams.find(action);
}

// Gives nothing until all parts are loaded, and the caller then shows the rule's fallback.
Ptr<engine::AnimationSet> SplitModelAnimationRo::merge(Actions action, const StateConsts::ActionMerge& rule) {
    if (const auto merged = findSet(action)) return merged;
    bool isReady = true;
    for (const auto& stretch : rule.actions) {
        // Called for each part even after one was found unready, so that all of them begin to load
        // at once.
        const auto source = holdOrCreate(stretch.action);
        isReady = isReady && source && source->isLoaded();
    }
    if (!isReady) return nullptr;

    const auto merged = engine::FrameAnimationDataCache::get().createAnimationSet(model().actionSetId(action));
    for (const auto& stretch : rule.actions) {
        merged->merge(*_animationSets.at(stretch.action), stretch.startFrame, stretch.endFrame);
    }
    return hold(action, merged);
}

// Never creates a set, but does take hold of one that another piece has put in the cache.
Ptr<engine::AnimationSet> SplitModelAnimationRo::findSet(Actions action) {
    if (const auto held = findIn(_animationSets, action)) return *held;
    if (isDestroyed()) return nullptr;
    auto cached = engine::FrameAnimationDataCache::get().getAnimationSet(model().actionSetId(action));
    return cached ? hold(action, std::move(cached)) : nullptr;
}

// Empty for an action that the model's row lacks, which includes merged actions without files.
Ptr<engine::AnimationSet> SplitModelAnimationRo::holdOrCreate(Actions action) {
    if (const auto set = findSet(action)) return set;
    const auto source = isDestroyed() ? nullptr : findIn(model().actions, action);
    if (!source) return nullptr;
    return hold(action, engine::FrameAnimationDataCache::get().getAnimationSet(model().actionSetId(action), {*source},
                                                                               ResourceLoader::PRIORITY_ROLE));
}

Ptr<engine::AnimationSet> SplitModelAnimationRo::hold(Actions action, Shared<engine::AnimationSet> set) {
    // Must precede the loaded callback: `onActionLoaded` looks the set up again through `findSet`,
    // which would otherwise come back here.
    _animationSets[action] = set;
    if (_isReserved) set->setReservedForRemove(true);
    set->reload();
    // A loaded set needs the callback only if something already waits for this action.
    if (!set->isLoaded() || _awaiting.contains(action)) {
        set->addLoadedCallback({_loads, [this, action] { onActionLoaded(action); }});
    }
    return set;
}

// The entry is taken out before its callbacks run, so they may register new wishes, and a second
// report finds nothing to do. The `ModelRo` versions write to the loaded data without touching
// `_awaiting`.
void SplitModelAnimationRo::onActionLoaded(Actions action) {
    const auto entry = _awaiting.extract(action);
    if (!entry) return;
    for (const auto& [drawn, seconds] : entry.mapped().dirTotalTime) ModelRo::setTotalTime(action, drawn, seconds);
    for (const auto& [drawn, factor] : entry.mapped().dirDelayFactor) ModelRo::resetTotalTime(action, drawn, factor);
    for (const auto& callback : entry.mapped().loadedCallback) guarded(callback);
}

Ptr<engine::AnimationData> SplitModelAnimationRo::getAnimationByActionAndDir(Actions action, Directions drawn) {
    const auto set = findSet(action);
    return set ? set->getAnimationData(DrawnDirection::indexOf(drawn)) : nullptr;
}

void SplitModelAnimationRo::setTotalTime(Actions action, Directions drawn, double seconds) {
    if (const auto awaiting = findIn(_awaiting, action)) awaiting->dirDelayFactor.erase(drawn);
    if (const auto data = getAnimationByActionAndDir(action, drawn)) return data->setDuration(seconds);
    if (!isDestroyed() && model().actions.contains(action)) _awaiting[action].dirTotalTime[drawn] = seconds;
}

void SplitModelAnimationRo::resetTotalTime(Actions action, Directions drawn, double delayFactor) {
    if (const auto awaiting = findIn(_awaiting, action)) awaiting->dirTotalTime.erase(drawn);
    if (getAnimationByActionAndDir(action, drawn)) return ModelRo::resetTotalTime(action, drawn, delayFactor);
    if (!isDestroyed() && model().actions.contains(action)) _awaiting[action].dirDelayFactor[drawn] = delayFactor;
}

// Does not create a set: if none is cached, the callback waits until a play or
// `preloadAllAnimations` brings it. Actions without files are ignored, and their callback never
// runs.
void SplitModelAnimationRo::addLoadedCallback(Callback<> onLoaded, Actions action) {
    if (isDestroyed() || !model().actions.contains(action)) return;
    const auto set = findSet(action);
    if (set && set->isLoaded()) return onLoaded();
    _awaiting[action].loadedCallback.push_back(std::move(onLoaded));
}

// Merged actions are not prepared here; `merge` joins them when they are first played.
void SplitModelAnimationRo::preloadAllAnimations() {
    if (isDestroyed()) return;
    for (const auto& [action, source] : model().actions) holdOrCreate(action);
}

void SplitModelAnimationRo::setReservedForRemove(bool reserved) {
    // Remembered so that `hold` can reserve the sets that come later.
    _isReserved = reserved;
    for (const auto& [action, set] : _animationSets) set->setReservedForRemove(reserved);
}
