// What the pets' expeditions report.
#pragma once

namespace Event {

struct ExploreUpdateMyRoom {};

}  // namespace Event
