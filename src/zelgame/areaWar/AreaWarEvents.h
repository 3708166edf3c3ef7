// What the territory war reports.
#pragma once

#include <cstdint>

namespace Event {

// Outside the war.
struct UpdateAreaWarCheer {};
struct UpdateAreaWarMasterWelfare {};
struct UpdateAreaWarWelfareGet {};
struct UpdateAreaWarWelfareRedDot {};
struct UpdateAreaWarArea {};
struct UpdateAreaWarSelfRankList {};
struct UpdateAreaWarEnemyRankList {};
struct UpdateAreaWarCrossServerGuilds {};

// A value of one camp changed.
struct UpdateAreaWarTotalScore {
    int camp = 0;
};
struct UpdateAreaWarPlayerCount {
    int camp = 0;
};
struct UpdateAreaWarFlagHp {
    int camp = 0;
};
struct UpdateAreaWarTowerCount {
    int camp = 0;
};
/// A tower of the camp fell.
struct DestroyAreaWarTower {
    int camp = 0;
};

struct UpdateAreaWarTotemHp {};
struct UpdateAreaWarTotemBelong {};
struct UpdateAreaWarDestroyK {};
struct UpdateAreaWarResource {
    std::int64_t deltaValue = 0;
};
struct UpdateAreaWarScore {
    std::int64_t deltaValue = 0;
};
struct UpdateAreaWarTankType {};
struct UpdateAreaWarTankLv {};
struct UpdateAreaWarScreen {};
struct AreaWarForceShowRedDot {};

}  // namespace Event
