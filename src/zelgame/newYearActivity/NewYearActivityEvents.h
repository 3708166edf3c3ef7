// What the festival activities reports.
#pragma once

namespace Event {

struct UpdateActivityFrameSmallTabViewTabRedDot {};
/// A roll-count award of the lucky wheel was claimed.
struct HappyRollAwardGet {};
}  // namespace Event
