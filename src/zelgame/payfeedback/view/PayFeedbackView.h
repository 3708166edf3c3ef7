// The recharge feedback frame: the cycle's pay by day, today's pay rebate and the days paid, a tab each.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class PayFeedbackView : public FrameSmallTabView {
public:
    explicit PayFeedbackView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active(std::optional<int> tab = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    /// The frame goes when the cycle's pay kind is no longer open.
    void closeWhenCycleCloses();
};
