// What the territory war reports.
#pragma once

namespace Event {

struct UpdateAreaWarScreen {};
struct UpdateAreaWarTotemBelong {};

}  // namespace Event
