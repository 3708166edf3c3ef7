// What the merge rush ranks report.
#pragma once

namespace Event {

/// A type's panel came; the HUD asks for the red dot again.
struct MergeRankActivityRed {
    int type = 0;
};
/// The states came, or the last merge day began: the HUD and an open window look again.
struct MergeRankActivityStateChange {};
struct MergeRankActivityTabTypeChange {};
struct UpdateMergeRankActivityPanel {
    int type = 0;
};
struct UpdateMergeRankActivityRankList {
    int type = 0;
};

}  // namespace Event
