// The recharge rebate after a server merge: the pay accumulated over the merge days and today's pay, a tab each.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class MergePayRebateView : public FrameSmallTabView {
public:
    explicit MergePayRebateView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active(std::optional<int> tab = {}, const ViewArg& sub = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
};
