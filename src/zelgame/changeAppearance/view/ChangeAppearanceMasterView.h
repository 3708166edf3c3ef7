// The appearance window: the looks of the mount, the wings and the weapon, one tab each.
#pragma once

#include <optional>

#include "zelgame/common/frames/FullScreenViewMaster.h"

class ChangeAppearanceMasterView : public FullScreenViewMaster {
public:
    using FullScreenViewMaster::FullScreenViewMaster;

    /// At a kind's tab and a look of it; without a kind, at the first tab.
    void active(std::optional<int> kind = {}, std::optional<int> modelId = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override { return "幻化"; }
    void addAllGlobalEventHandler() override;
};
