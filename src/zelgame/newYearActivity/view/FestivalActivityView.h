// The festival window: one tab for each festival activity open under the current theme, with that theme's names,
// help texts and background, and the selected activity's time left.
#pragma once

#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/ActivityFrameSmallTabView.h"

class FestivalActivityView : public ActivityFrameSmallTabView {
public:
    explicit FestivalActivityView(const ViewContext& context)
        : ActivityFrameSmallTabView(context, "ui/springMaster.ui") {}

    void active(const ActivityOpenRequest& request = {});
    void deactive() override;

private:
    void addAllGlobalEventHandler() override;
    void onFestivalChanged();
    FestivalTabList getFestivalTabList() override;
    std::optional<std::string> getViewBg() override;
    void setEndTime(int position) override;
    void showHelpView(const Ptr<zel::Widget>& button) override;
    /// The time left stays at its last second once the activity ends; 0 is never shown.
    void showLeftTime(std::int64_t secondsLeft);

    ServerCountdown _countDown{*this};
};
