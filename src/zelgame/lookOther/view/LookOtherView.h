// The view of another player: a tab frame with the character, pets, mount and wing pages that the records allow.
#pragma once

#include "zelgame/common/frames/TabFrame.h"

class LookOtherView : public FrameSmallTabView {
public:
    explicit LookOtherView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// On the page of the look kind; the first when the kind has no page here.
    void active(std::optional<int> lookType = {}, std::optional<std::string> petId = {});

private:
    TabList getTabList() override;
    ViewArgs getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const override;
    void setPageVisible(int position, bool isShown) override;
    void updatePageTitle(int position);

    std::optional<std::string> _petId;
};
