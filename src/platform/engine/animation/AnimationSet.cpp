/*
 * Reads the files of a set through the resource pool and cuts their frames into animations by
 * index. reload() collects the files that the manager has, a worker reads the others, and
 * finishLoading() cuts them all. The load state is derived from `_isLoaded` and from whether
 * `_request` still lives. Files read here are not entered in the manager.
 */
#include "platform/engine/animation/AnimationSet.h"

#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {

AnimationSet::AnimationSet(std::vector<AnimationSource> sources, int priority)
    : _sources(std::move(sources)), _priority(priority), _isLoaded(false) {
    // Without a request the state is LOAD_FAILED, the one state in which reload() goes ahead.
    reload();
}

AnimationSet::AnimationSet(const CSprite& sprite, const AnimationSource& source) {
    cut(source, {&sprite});
}

FrameAnimation::LoadState AnimationSet::getLoadState() const {
    if (_isLoaded) return FrameAnimation::LOADED;
    return _request.expired() ? FrameAnimation::LOAD_FAILED : FrameAnimation::LOADING;
}

void AnimationSet::reload() {
    if (getLoadState() != FrameAnimation::LOAD_FAILED) return;
    const auto files = std::make_shared<Files>();
    for (const auto& source : _sources) {
        // An empty entry marks a file that the worker has to read. A path that several sources
        // name is entered once.
        for (const auto& path : source.files) files->emplace(path, CSpriteManager::get().find(path));
    }
    _request = files;

    Director& director = Director::get();
    // The worker gets the file system and the flag by capture, and so need not ask the Director.
    const auto work = [files, disk = director.files(), decodes = director.loader().hasWorkers()] {
        for (auto& [path, sprite] : *files) {
            if (sprite) continue;
            sprite = CSprite::read(disk, path);
            if (sprite && decodes) sprite->decodeFrames();
        }
    };
    // The files are taken out here, so that no worker is the last to hold a texture.
    director.loader().submit(_priority, work, {this, [this, files] { finishLoading(std::exchange(*files, {})); }});
}

// One unread file fails the set before anything is cut, so that a later reload() does not append
// frames twice. The early return leaves `_isLoaded` false and the request reset, which reads as
// LOAD_FAILED, and the callbacks go on waiting.
void AnimationSet::finishLoading(const Files& files) {
    _request.reset();
    for (const auto& [path, sprite] : files) {
        if (!sprite) return;
    }
    for (const auto& source : _sources) {
        std::vector<Ptr<const CSprite>> sprites;
        for (const auto& path : source.files) sprites.push_back(files.at(path));
        cut(source, sprites);
    }
    // Set before the callbacks run, so that one added by a callback is called at once.
    _isLoaded = true;
    // A callback may let go of the set.
    for (const auto& callback : std::exchange(_onLoaded, {})) guarded(callback);
}

// Numbers the frames of all the files in one run, then appends each range to its index. Two files
// of 8 frames with the ranges 1 to 8 and 9 to 16 and a first index of 3 fill animations 3 and 4.
// An index that exists already keeps its delay and gets more frames; an empty range still makes an
// animation, without frames.
void AnimationSet::cut(const AnimationSource& source, const std::vector<Ptr<const CSprite>>& sprites) {
    std::vector<AnimationFrame> frames;
    for (const auto sprite : sprites) {
        for (const auto& frame : sprite->frames) {
            frames.push_back(
                {frame.picture, frame.picture->getRect(), frame.target, source.header, countOf(frames) + 1});
        }
    }
    int index = source.firstIndex;
    for (const FrameRange range : source.ranges) {
        _animations.try_emplace(index++, source.frameDelay).first->second.append(frames, range);
    }
}

void AnimationSet::addLoadedCallback(Callback<> callback) {
    if (_isLoaded) return callback();
    // Callbacks that test false are cleared out here, as otherwise only a successful load empties
    // the list.
    std::erase_if(_onLoaded, [](const Callback<>& waiting) { return !waiting; });
    _onLoaded.push_back(std::move(callback));
}

// The range counts places in the other's animation, not the `number` of its frames. A new index
// takes over the other's delay; one that exists keeps its own.
void AnimationSet::merge(const AnimationSet& other, int firstFrame, int lastFrame) {
    for (const auto& [index, animation] : other._animations) {
        AnimationData& merged = _animations.try_emplace(index, animation.getDelayPerUnit()).first->second;
        merged.append(animation.getFrames(), {firstFrame, lastFrame});
    }
}

}  // namespace engine
