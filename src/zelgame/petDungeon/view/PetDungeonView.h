// The pet dungeon's frame: its missions, the expeditions and the awakening dungeon, one tab each, shown while their
// functions are open.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

class PetDungeonView : public FrameSmallTabView {
public:
    using FrameSmallTabView::FrameSmallTabView;

    /// `viewIndex` is a PetDungeonConst::ViewIndex; the argument goes to its page.
    void active(int viewIndex, std::optional<int> arg = {});
    /// Shows the tab's page anew with the argument.
    void activePage(int viewIndex, std::optional<int> arg);

protected:
    TabList getTabList() override;
    std::string getViewTitle() override;

private:
    void onCreate() override;
    void addAllGlobalEventHandler() override;
};
