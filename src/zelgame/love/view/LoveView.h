// The love window: the overview and a page for each of the four activities, in a tab frame.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class LoveView : public FrameSmallTabView {
public:
    explicit LoveView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// At a position in the tabs, from 1; the overview without one.
    void active(std::optional<int> tab = {});
    /// Chooses the tab of that entry id.
    void selectEntry(int id);

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
};
