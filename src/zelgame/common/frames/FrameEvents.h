#pragma once

namespace Event {

/// Has every open tab frame ask its tabs' red-dot tests again.
struct UpdateFrameSmallRedDot {};

}  // namespace Event
