// What the territory war reports.
#pragma once

namespace Event {

struct UpdateAreaWarScreen {};
struct UpdateAreaWarTotemBelong {};

struct UpdateAreaWarTankType {};
struct UpdateAreaWarTankLv {};
struct UpdateAreaWarTowerCount {};
struct UpdateAreaWarWelfareRedDot {};

}  // namespace Event
