// What the festival activities reports.
#pragma once

namespace Event {

struct UpdateActivityFrameSmallTabViewTabRedDot {};
}  // namespace Event
