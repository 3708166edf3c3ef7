// What the pets' expeditions report.
#pragma once

namespace Event {

struct ExploreUpdateMyRoom {};

struct ExploreUpdatePanel {};
struct ExploreAwardEvent {};
}  // namespace Event
