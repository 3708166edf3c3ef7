// The animations of a model, of one of its actions or of an effect, by index, and the loading of their files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/engine/animation/AnimationData.h"

namespace engine {

struct CSprite;

namespace FrameAnimation {
enum LoadState { NOT_LOAD = 0, LOADING = 1, LOADED = 2, LOAD_FAILED = 3 };
}

/// A sequence of frames, and the animations to cut from it.
struct AnimationSource {
    /// Frame numbers go on from one file to the next.
    std::vector<std::string> files{};
    std::int64_t header = 0;
    /// One animation each.
    std::vector<FrameRange> ranges{};
    double frameDelay = 0;
    /// The index of the first range's animation; the others follow.
    int firstIndex = 0;
};

/// Holding a `Shared` of it retains it.
class AnimationSet : public Owner {
public:
    /// Empty, and so loaded.
    AnimationSet() = default;
    /// Starts loading at a priority of the resource pool.
    AnimationSet(std::vector<AnimationSource> sources, int priority);
    /// Cuts the animations from a file that is at hand.
    AnimationSet(const CSprite& sprite, const AnimationSource& source);

    /// A load that was dropped from its queue has failed.
    FrameAnimation::LoadState getLoadState() const;
    bool isLoaded() const { return _isLoaded; }
    /// Tries again if the load has failed; else does nothing.
    void reload();
    /// Called once when the set has loaded, at once if it has. It outwaits failed loads.
    void addLoadedCallback(Callback<> callback);

    /// Empty for an index that the set lacks, and before it has loaded.
    Ptr<AnimationData> getAnimationData(int index) { return findIn(_animations, index); }
    /// Appends these frames of each of the other's animations to the animation of the same index.
    void merge(const AnimationSet& other, int firstFrame, int lastFrame);

    /// A reserved set outlasts the cache's sweep.
    void setReservedForRemove(bool reserved) { _isReserved = reserved; }
    bool isReservedForRemove() const { return _isReserved; }

private:
    using Files = std::map<std::string, Shared<CSprite>>;

    void finishLoading(const Files& files);
    void cut(const AnimationSource& source, const std::vector<Ptr<const CSprite>>& sprites);

    std::vector<AnimationSource> _sources;
    int _priority = 0;
    std::map<int, AnimationData> _animations;
    std::vector<Callback<>> _onLoaded;
    /// Lives as long as the resource pool holds the request.
    std::weak_ptr<void> _request;
    bool _isLoaded = true;
    bool _isReserved = false;
};

}  // namespace engine
