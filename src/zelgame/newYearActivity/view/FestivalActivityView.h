// The festival window: one tab for each festival activity open under the current theme, with that theme's names,
// help texts and background, and the selected activity's time left.
#pragma once

#include "zelgame/common/frames/ActivityFrameSmallTabView.h"

class FestivalActivityView : public ActivityFrameSmallTabView {
public:
    explicit FestivalActivityView(const ViewContext& context)
        : ActivityFrameSmallTabView(context, "ui/springMaster.ui") {}

    void active(const ActivityOpenRequest& request = {});
    void deactive() override;

private:
    void addAllGlobalEventHandler() override;
    FestivalTabList getFestivalTabList() override;
    std::optional<std::string> getViewBg() override;
    void setEndTime(int position) override;
    void showHelpView(const Ptr<zel::Widget>& button) override;
    /// False once the count-down has ended.
    bool showLeftTime();
    void stopCountDown();

    TimerId _countDown = 0;
    std::int64_t _endTime = 0;
};
