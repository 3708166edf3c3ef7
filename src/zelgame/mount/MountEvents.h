// What mounts and wings report.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/tip/topics/TipDialogs.h"

namespace Event {

/// The server reported a higher step than the one held, which was above 0.
struct AdvanceStepChange {
    mountVo oldInfo;
};
/// After every report of a kind's whole state.
struct RefreshMountInfo {};
/// An attempt's outcome; `lucky` is what the blessing gained.
struct RefreshMountBles {
    int type = 0;
    int lucky = 0;
};
struct RefreshMountAttr {};
/// The server refused an attempt, and told the player why.
struct MountStepRefused {};
struct ChangeMountFigureState {};
struct UpdateInnerNum {};
struct UpdateAptiNum {};
/// The red-dot tests of the mount and the wings may answer otherwise now.
struct RefreshMountRedDoc {};
/// Blessings about to expire, to put before the player. The queue is handed over itself.
struct ShowMountNotice {
    Shared<ConsumeQueue> entries;
};
/// The player leaves the page of a kind; `proceed` carries on with that.
struct ShowMountNoticeByChange {
    int type = 0;
    Callback<> proceed;
};
/// The page shows a kind.
struct UIShowMountView {
    int index = 0;
};

}  // namespace Event
