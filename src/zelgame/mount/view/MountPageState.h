// What the parts of the mount page share.
#pragma once

struct MountPageState {
    /// 1 the mount, 2 the wings.
    int currType = 1;
    /// The step whose figure is shown.
    int curShowIndex = 1;
    bool isOneKeyDown = false;
    /// The next step's figure stands beside the current one.
    bool isShowDoubleBody = false;
};
