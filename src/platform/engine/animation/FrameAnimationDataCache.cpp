/*
 * Keeps one shared animation set per id, so that a second request for an id gets the cached set
 * and its sources go unused. ModelSetBuilder gathers a model's sources and asks the same cache for
 * the finished set.
 */
#include "platform/engine/animation/FrameAnimationDataCache.h"

#include "platform/engine/loop/Director.h"

namespace engine {

FrameAnimationDataCache& FrameAnimationDataCache::get() {
    return Director::get().service<FrameAnimationDataCache>();
}

Shared<AnimationSet> FrameAnimationDataCache::getAnimationSet(AnimationSetId id) const {
    const auto set = findIn(_sets, id);
    return set ? *set : nullptr;
}

Shared<AnimationSet> FrameAnimationDataCache::getAnimationSet(AnimationSetId id, std::vector<AnimationSource> sources,
                                                              int priority) {
    if (auto cached = getAnimationSet(id)) return cached;
    return _sets[id] = makeShared<AnimationSet>(std::move(sources), priority);
}

Shared<AnimationSet> FrameAnimationDataCache::createAnimationSet(AnimationSetId id) {
    return _sets[id] = makeShared<AnimationSet>();
}

void FrameAnimationDataCache::removeUnusedAnimationSets() {
    std::erase_if(_sets, [](const auto& item) {
        // A count of 1 is the map's own reference, so nobody else holds the set.
        return item.second.shared().use_count() == 1 && !item.second->isReservedForRemove();
    });
}

void ModelSetBuilder::addAction(int action, AnimationSource source) {
    // Each action owns ten indices: action 3 starts at 30, and its direction 2 is at 31.
    source.firstIndex = indexOf(action, 1);
    _sources.push_back(std::move(source));
}

Shared<AnimationSet> ModelSetBuilder::build(AnimationSetId id, int priority) const {
    return FrameAnimationDataCache::get().getAnimationSet(id, _sources, priority);
}

}  // namespace engine
