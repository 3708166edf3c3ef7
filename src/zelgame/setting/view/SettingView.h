// The settings window. Its pages save each change as it is made.
#pragma once

#include "zelgame/common/frames/TabFrame.h"

class SettingView : public FrameTinyTabView {
public:
    using FrameTinyTabView::FrameTinyTabView;

    void active(std::optional<int> tab = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override { return "设置"; }
};
