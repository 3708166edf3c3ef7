// The material exchange window: a small tab frame with the one exchange page.
#pragma once

#include "zelgame/common/frames/TabFrame.h"

class ExchangeView : public FrameSmallTabView {
public:
    explicit ExchangeView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active() { FrameSmallTabView::active(); }

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
};
