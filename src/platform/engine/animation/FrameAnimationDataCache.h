// Shares animation sets by id: an effect's is its own id, a model's is negative.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/animation/AnimationSet.h"

namespace engine {

using AnimationSetId = std::int64_t;

class FrameAnimationDataCache {
public:
    static FrameAnimationDataCache& get();

    /// Empty when there is none.
    Shared<AnimationSet> getAnimationSet(AnimationSetId id) const;
    /// The cached set, or a new one whose files start loading at the priority.
    Shared<AnimationSet> getAnimationSet(AnimationSetId id, std::vector<AnimationSource> sources, int priority);
    /// An empty set to merge others into. It takes the place of one of that id.
    Shared<AnimationSet> createAnimationSet(AnimationSetId id);

    /// Whoever holds the set keeps it; whoever asks next has it read anew.
    void removeAnimationSet(AnimationSetId id) { _sets.erase(id); }
    /// Drops the sets that nothing holds, except the reserved ones.
    void removeUnusedAnimationSets();

private:
    std::unordered_map<AnimationSetId, Shared<AnimationSet>> _sets;
};

/// Gathers all actions of a model into one set.
class ModelSetBuilder {
public:
    /// Drawn directions count from 1.
    static constexpr int indexOf(int action, int direction) { return action * 10 + direction - 1; }

    /// The source has one range for each drawn direction.
    void addAction(int action, AnimationSource source);
    Shared<AnimationSet> build(AnimationSetId id, int priority) const;

private:
    std::vector<AnimationSource> _sources;
};

}  // namespace engine
