// The welfare window: a small tab frame with a page for each welfare offer that can be shown now.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class WelfareView : public FrameSmallTabView {
public:
    explicit WelfareView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// `page` is a page id of the welfare offers; without one the first shows.
    void active(std::optional<int> page = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
};
