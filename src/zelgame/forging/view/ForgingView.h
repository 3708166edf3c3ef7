// The smithy window: strengthening, compose, convert and make, full-screen, one tab each.
#pragma once

#include <optional>

#include "core/ui/ViewArgs.h"
#include "zelgame/common/frames/FullScreenViewMaster.h"

class ForgingView : public FullScreenViewMaster {
public:
    using FullScreenViewMaster::FullScreenViewMaster;

    /// Without a tab, the first.
    void active(std::optional<int> tab = {});

private:
    void onCreate() override;
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    void setPageVisible(int position, bool isShown) override;
};
