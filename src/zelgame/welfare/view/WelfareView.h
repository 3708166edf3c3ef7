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
    /// The frame's close button stands where every large window has it; a page's own is hidden and pressed through it.
    void setPageVisible(int /*position*/, bool isShown) override {
        if (isShown) adoptPageCloseButton();
    }
};
