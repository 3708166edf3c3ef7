/*
 * Supplies the full-screen frame's background, its page arguments and the refresh of its currency
 * boxes at each showing.
 */
#include "zelgame/common/frames/FullScreenViewMaster.h"

#include "platform/ui/Picturebox.h"

FullScreenViewMaster::FullScreenViewMaster(const ViewContext& context, std::string_view layoutFile)
    : TabFrame(context, layoutFile) {}

void FullScreenViewMaster::onShow() {
    TabFrame::onShow();
    _currencies.refresh();
}

void FullScreenViewMaster::setBgImg(const std::string& picture) {
    getFrameWidget("img_bg").as<zel::Picturebox>()->setPictureName(picture);
}

// Unlike the base, leaves out the tab's id: `subIndex` 2 with extra {7} gives {2, 7}.
ViewArgs FullScreenViewMaster::getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const {
    ViewArgs args = extra;
    if (tab.subIndex) args.insert(args.begin(), *tab.subIndex);
    return args;
}
