#pragma once

namespace Event {

/// Has every open tab frame ask its tabs' red-dot tests again.
struct UpdateFrameSmallRedDot {};

/// Has every open roster frame ask its tabs' red-dot tests again.
struct UpdateMasterRosterRedDot {};

/// Has every open activity frame, and the buttons that lead to one, ask their tabs' red-dot tests again.
struct UpdateActivityFrameSmallTabViewTabRedDot {};

}  // namespace Event
