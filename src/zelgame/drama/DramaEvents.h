// What the stories report, and the two requests that any feature may make of them.
#pragma once

namespace Event {

/// A story group has taken the player's control.
struct EnterDrama {
    int dramaId = 0;
};
/// A story group has ended, or was skipped.
struct ExitDrama {
    int dramaId = 0;
};
/// Starts that group without a trigger.
struct TriggerDramaForce {
    int dramaId = 0;
};
/// Skips the current group.
struct SkipDrama {};

}  // namespace Event
