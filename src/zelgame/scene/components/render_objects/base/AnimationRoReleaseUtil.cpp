/*
 * Keeps a count for each type and key, raised and lowered through AnimationLease. A timer runs
 * down the entries whose count is 0 and takes their animation sets out of the cache.
 */
#include "zelgame/scene/components/render_objects/base/AnimationRoReleaseUtil.h"

#include <utility>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"

namespace {

constexpr double RELEASE_INTERVAL = 2;
constexpr double REMAIN_TIME = 20;
// These devices are short of memory.
constexpr double IOS_EFFECT_REMAIN_TIME = 5;
constexpr double IOS_MODEL_REMAIN_TIME = 2;

}  // namespace

AnimationRoReleaseUtil::AnimationRoReleaseUtil() {
    game().timerManager().addTimer({this, [this] { update(RELEASE_INTERVAL); }}, RELEASE_INTERVAL);
}

double AnimationRoReleaseUtil::remainTime(Type type) {
    if (!Sdk::get().isIos) return REMAIN_TIME;
    return type == Type::Effect ? IOS_EFFECT_REMAIN_TIME : IOS_MODEL_REMAIN_TIME;
}

void AnimationRoReleaseUtil::addRef(Type type, std::int64_t key, SetIds setIds) {
    const auto [entry, isNew] = _entries.try_emplace({type, key});
    // Only the first caller's ids are kept; a later one just raises the count and renews the time.
    if (isNew) entry->second.setIds.assign(setIds.begin(), setIds.end());
    ++entry->second.count;
    entry->second.timeLeft = remainTime(type);
}

void AnimationRoReleaseUtil::releaseRef(Type type, std::int64_t key) {
    const auto entry = findIn(_entries, std::pair(type, key));
    if (entry && entry->count > 0) --entry->count;
}

void AnimationRoReleaseUtil::update(double seconds) {
    for (auto& [key, entry] : _entries) {
        if (entry.count > 0) continue;
        entry.timeLeft -= seconds;
        // With 20 seconds and steps of 2, the tenth step reaches 0 and the eleventh releases.
        if (entry.timeLeft >= 0) continue;
        for (const auto id : entry.setIds) engine::FrameAnimationDataCache::get().removeAnimationSet(id);
    }
    // Done after the loop, as erasing inside it would break the iteration.
    std::erase_if(_entries, [](const auto& item) { return item.second.timeLeft < 0; });
}

void AnimationLease::take(AnimationRoReleaseUtil::Type type, std::int64_t key, AnimationRoReleaseUtil::SetIds setIds) {
    // Taking the same key again may bring its count to 0 for a moment, which is harmless because
    // only update removes anything.
    release();
    _counts = &AnimationRoReleaseUtil::get();
    _type = type;
    _key = key;
    _counts->addRef(type, key, setIds);
}

void AnimationLease::release() {
    // The exchange makes a second release do nothing.
    if (const auto counts = std::exchange(_counts, nullptr)) counts->releaseRef(_type, _key);
}
