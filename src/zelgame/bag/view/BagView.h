// The bag window: a frame whose tabs all show BagContentView.
#pragma once

#include "zelgame/common/frames/TabFrame.h"

class BagView : public FrameSmallTabView {
public:
    explicit BagView(const ViewContext& context) : FrameSmallTabView(context) {}

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
};
