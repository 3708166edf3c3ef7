/*
 * Plays named ranges of frames from one sprite through a child AnimationNode. Loading fills a map
 * from name to set; starting an animation switches the child to its set and replaces the state,
 * whose clock then runs in update. That clock, not the child, decides when the queue moves on.
 */
#include "platform/engine/animation/SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/base/FileSystem.h"
#include "platform/base/JsonInput.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/animation/CSprite.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const std::string& jsonPath, const std::string& atlasPath, float scale)
    : _frames(add<AnimationNode>()) {
    _frames->setScale(scale);
    load(jsonPath, atlasPath);
    setUpdateEnabled(true);
}

void SkeletonAnimation::load(const std::string& jsonPath, const std::string& atlasPath) {
    const FileSystem& files = Director::get().files();
    const auto sprite = CSprite::read(files, atlasPath);
    // Without the sprite the map stays empty, so no name can be started.
    if (!sprite) return;
    if (Director::get().textures().isDecodingAhead()) {
        sprite->decodeAhead(Director::get().loader(), TextureStore::AHEAD_PRIORITY);
    }
    try {
        const auto document = parseWholeJson(files.read(jsonPath).value_or(""));
        for (const auto& item : document.at("animations").items()) {
            const auto& entry = item.value();
            const AnimationSource source{.ranges = {{entry.at("first").get<int>(), entry.at("last").get<int>()}},
                                         .frameDelay = entry.at("delay").get<double>()};
            // The map is filled as the loop runs, so entries read before a malformed one remain
            // usable.
            _animations[item.key()] = makeShared<AnimationSet>(*sprite, source);
        }
    } catch (const nlohmann::json::exception& error) {
        log_error_once("cannot read the animation {}: {}", jsonPath, error.what());
    }
}

bool SkeletonAnimation::start(const std::string& name, bool loops) {
    // With the skin "red", "idle" is looked up as "red/idle" first and then as plain "idle".
    auto set = findIn(_animations, _skin + "/" + name);
    if (!set) set = findIn(_animations, name);
    if (!set) return false;
    _frames->switchTo(*set);
    _frames->play(0, loops);
    _state = {.name = name, .loops = loops, .duration = _frames->getCurrentAnimationData()->getDuration()};
    return true;
}

void SkeletonAnimation::setAnimation(int, const std::string& name, bool loops) {
    // An unknown name leaves the queue alone as well as the present animation.
    if (start(name, loops)) _queue.clear();
}

void SkeletonAnimation::addAnimation(int, const std::string& name, bool loops, double delay) {
    _queue.push_back({name, loops, delay});
}

void SkeletonAnimation::clearTracks() {
    _frames->stop();
    _state.reset();
    _queue.clear();
}

void SkeletonAnimation::update(double seconds) {
    if (_state) _state->time += seconds;
    // With a duration of 2 and a delay of 0.5, the next one starts once the time reaches 2.5, even
    // if the present one loops. With no animation set, the delay is not waited for.
    if (_queue.empty() || (_state && _state->time < _state->duration + _queue.front().delay)) return;
    start(_queue.front().name, _queue.front().loops);
    // Popped only after the start, which reads the name by reference from the front. An unknown
    // name is dropped here too, so it cannot block the queue.
    _queue.pop_front();
}

}  // namespace engine
