// The mount window: the mount and wing pages full-screen, outside the character window.
#pragma once

#include "zelgame/common/frames/FullScreenViewMaster.h"

class MountView : public FullScreenViewMaster {
public:
    using FullScreenViewMaster::FullScreenViewMaster;

    /// 1 the mount's page, 2 the wings'.
    void active(int enterType = 1) { FullScreenViewMaster::active(enterType); }

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
};
