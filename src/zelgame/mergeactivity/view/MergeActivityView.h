// The merge window: a tab for each activity after a server merge, the time left of them all and the selected tab's
// help. Every page carries its own close button, which the frame's corner button presses.
#pragma once

#include <optional>

#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/TabFrame.h"

namespace Event {
struct MergeActivityTabRed;
}  // namespace Event

class MergeActivityView : public FrameSmallTabView {
public:
    explicit MergeActivityView(const ViewContext& context) : FrameSmallTabView(context, "ui/serverMergerMaster.ui") {}

    /// A tab that is not listed opens the first one.
    void active(std::optional<int> tab = {}, const ViewArg& sub = {});
    void deactive() override;
    void hideOrShowCloseBtn(bool /*show*/) {}

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    TabList getTabList() override;
    std::string getViewTitle() override { return " "; }
    void setPageVisible(int /*position*/, bool isShown) override {
        if (isShown) adoptPageCloseButton();
    }
    void refreshLeftTime();
    void onTabRed(const Event::MergeActivityTabRed& event);
    void onInvestResetTabs();
    void showHelp();

    ServerCountdown _leftTime{*this};
};
