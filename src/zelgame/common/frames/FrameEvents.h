#pragma once

namespace Event {

/// Has every open tab frame ask its tabs' red-dot tests again.
struct UpdateFrameSmallRedDot {};

/// Has every open roster frame ask its tabs' red-dot tests again.
struct UpdateMasterRosterRedDot {};

}  // namespace Event
