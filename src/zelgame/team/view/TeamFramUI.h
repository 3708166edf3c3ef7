// The team hall: a tab frame whose one page lists the open teams of the chosen target, with the matching marks.
#pragma once

#include "zelgame/common/frames/TabFrame.h"

class TeamFramUI : public FrameSmallTabView {
public:
    explicit TeamFramUI(const ViewContext& context) : FrameSmallTabView(context) {}

    /// At the tab of `TeamDefine::TabID`.
    void active(std::optional<int> tab = {}) { FrameSmallTabView::active(tab); }
    void deactive() override;

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    /// The one page serves every tab: a tab change only changes its target.
    Ptr<BaseView> openPage(const TabListEntry& tab, const ViewArgs& args) override;
    void setPageVisible(int position, bool isShown) override;
    void refreshMatchMarks();
};
