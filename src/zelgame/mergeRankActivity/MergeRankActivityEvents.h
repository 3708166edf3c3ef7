// What the merge rush ranks reports.
#pragma once

namespace Event {

struct MergeRankActivityRed {};
struct MergeRankActivityStateChange {};
}  // namespace Event
