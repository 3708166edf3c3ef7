// The two frames of the first seven days: the pay pages, and the skill feedback.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class OpenActivityView : public FrameSmallTabView {
public:
    explicit OpenActivityView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// Also takes the id of the levy or the seven-day target, which show in the frame with no tab of their own.
    void active(std::optional<int> tab = {}) { FrameSmallTabView::active(tab); }

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    std::string getUnlistedPage(int id) const override;
    void addAllGlobalEventHandler() override;
};

class OpenActivityXFFBView : public FrameSmallTabView {
public:
    explicit OpenActivityXFFBView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active(std::optional<int> tab = {}) { FrameSmallTabView::active(tab); }

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
};
