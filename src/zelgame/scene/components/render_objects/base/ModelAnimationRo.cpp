/*
 * Shows a model from a single animation set that holds all actions of its row, five drawn
 * directions to each. Playing therefore never changes the set: `switchToAction` only gives the
 * index where the action begins, and `ModelRo::start` adds the direction. The set is shared
 * through the cache under `wholeSetId`.
 */
#include "zelgame/scene/components/render_objects/base/ModelAnimationRo.h"

#include <array>

#include "core/managers/ResourceLoader.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "zelgame/scene/components/render_objects/base/ModelCatalog.h"

namespace {

int wholeSetIndex(Actions action, Directions drawn) {
    return engine::ModelSetBuilder::indexOf(static_cast<int>(action), static_cast<int>(drawn));
}

// Only actions with files of their own go in; the merged ones of `ActionMergeParams` are not built
// here.
Shared<engine::AnimationSet> loadWholeSet(const ModelInfo& model) {
    if (auto cached = engine::FrameAnimationDataCache::get().getAnimationSet(model.wholeSetId())) {
        cached->reload();
        return cached;
    }
    engine::ModelSetBuilder builder;
    for (const auto& [action, source] : model.actions) builder.addAction(static_cast<int>(action), source);
    return builder.build(model.wholeSetId(), ResourceLoader::PRIORITY_ROLE);
}

}  // namespace

ModelAnimationRo::ModelAnimationRo(int modelId, bool isFront, Callback<> onDownloaded)
    : ModelRo(modelId, isFront, std::move(onDownloaded)) {
    // The base constructor cannot call `rebuild`, which is pure there. Without a row there is no
    // model to read, hence the test.
    if (!isDestroyed()) rebuild();
}

// Also runs when the pack arrives, and then swaps the replacement's lease and set for the model's
// own.
void ModelAnimationRo::rebuild() {
    _lease.take(AnimationRoReleaseUtil::Type::Model, model().baseKey, std::array{getAnimationCacheID()});
    animation()->switchTo(loadWholeSet(model()), wholeSetIndex(Actions::Stand, Directions::Up));
}

int ModelAnimationRo::switchToAction(Actions action) {
    getAnimationSet()->reload();
    return wholeSetIndex(action, Directions::Up);
}

// After `destroy` there is no set, and the answer is empty.
Ptr<engine::AnimationData> ModelAnimationRo::getAnimationByActionAndDir(Actions action, Directions drawn) {
    const auto set = getAnimationSet();
    return set ? set->getAnimationData(wholeSetIndex(action, drawn)) : nullptr;
}

void ModelAnimationRo::addLoadedCallback(Callback<> onLoaded) {
    if (const auto set = getAnimationSet()) set->addLoadedCallback(std::move(onLoaded));
}

void ModelAnimationRo::setReservedForRemove(bool reserved) {
    if (const auto set = getAnimationSet()) set->setReservedForRemove(reserved);
}

std::int64_t ModelAnimationRo::getAnimationCacheID() const {
    return model().wholeSetId();
}
