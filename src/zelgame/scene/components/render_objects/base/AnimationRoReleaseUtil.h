// Counts the render objects of each model and effect, and lets its animations go some time after the last has gone.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/base/PerRun.h"
#include "platform/base/Owner.h"

class AnimationRoReleaseUtil : public PerRun<AnimationRoReleaseUtil>, public Owner {
public:
    enum class Type { Effect = 1, Model, SplitModel };
    using SetIds = std::span<const std::int64_t>;

    /// Starts the release timer.
    AnimationRoReleaseUtil();

    /// Also cancels a pending release. The ids are those that the release takes out of the cache.
    void addRef(Type type, std::int64_t key, SetIds setIds);
    void releaseRef(Type type, std::int64_t key);
    void update(double seconds);

private:
    struct Entry {
        int count = 0;
        /// Runs while the count is 0.
        double timeLeft = 0;
        std::vector<std::int64_t> setIds;
    };

    static double remainTime(Type type);

    std::map<std::pair<Type, std::int64_t>, Entry> _entries;
};

/// One render object's count, given back when this ends.
class AnimationLease {
public:
    AnimationLease() = default;
    AnimationLease(const AnimationLease&) = delete;
    AnimationLease& operator=(const AnimationLease&) = delete;
    ~AnimationLease() { release(); }

    /// In place of the present one.
    void take(AnimationRoReleaseUtil::Type type, std::int64_t key, AnimationRoReleaseUtil::SetIds setIds);
    void release();

private:
    // Weak, since nodes may outlive the run's objects.
    Weak<AnimationRoReleaseUtil> _counts;
    AnimationRoReleaseUtil::Type _type{};
    std::int64_t _key = 0;
};
