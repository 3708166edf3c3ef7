// The operating activity window: the pay rebate, the cost rebate and the limited sale that the server runs, a tab each.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class OperateActivityView : public FrameSmallTabView {
public:
    explicit OperateActivityView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// `tab` is an activity kind; without one the first tab shows.
    void active(std::optional<int> tab = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    /// After the records changed: closes when nothing can be shown, else opens again at the chosen tab's kind.
    void rebuild();
};
