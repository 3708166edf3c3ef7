// The competition's notices: the activity notice of a preparing stage, the call into a knockout match, and the
// boxes that refresh in the preparation map.
#pragma once

namespace PeakNotices {

/// After an entry report that lets the player join.
void showPrepareStageNotice(int stage);
/// A knockout match of the stage after `stage` begins.
void showStageNotice(int stage);
/// Only in the preparation map.
void showBoxRefresh();

}  // namespace PeakNotices
