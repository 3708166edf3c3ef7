// What the territory war reports.
#pragma once

namespace Event {

struct UpdateAreaWarScreen {};
struct UpdateAreaWarTotemBelong {};

struct UpdateAreaWarTankType {};
struct UpdateAreaWarTowerCount {};
struct UpdateAreaWarWelfareRedDot {};

}  // namespace Event
