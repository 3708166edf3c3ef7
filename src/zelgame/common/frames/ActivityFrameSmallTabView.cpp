/*
 * Shows activities as the tabs of a frame, with the list, title and pictures read anew as the
 * frame opens or refreshes. active() and choosePageByData() store the request's data in _data, and
 * getPageArgs() hands it to the pages. _tabs keeps the latest tab list, in which positionOf()
 * turns an activity's index into a tab position.
 */
#include "zelgame/common/frames/ActivityFrameSmallTabView.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/common/frames/FrameEvents.h"

ActivityFrameSmallTabView::ActivityFrameSmallTabView(const ViewContext& context, std::string_view layoutFile)
    : TabFrame(context, layoutFile) {}

void ActivityFrameSmallTabView::bindAllEvents() {
    const auto button = getFrameWidget("btnHelp");
    bindEvent(button, [this, button] { showHelpView(button); });
}

void ActivityFrameSmallTabView::addAllGlobalEventHandler() {
    TabFrame::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdateActivityFrameSmallTabViewTabRedDot>(&ActivityFrameSmallTabView::onUpdateRedDot);
}

void ActivityFrameSmallTabView::active(const ActivityOpenRequest& request) {
    _data = request.data;
    showLooks();
    clearChoosePage();
    // Must come before positionOf(), which searches this list.
    _tabs = getFestivalTabList();
    // A missing or unknown index gives 0, which becomes the first tab here; choosePageByData()
    // takes the default position instead.
    _openPosition = std::max(positionOf(request.index), 1);
    TabFrame::active();
    hideOrShowCloseBtn(true);
}

void ActivityFrameSmallTabView::choosePageByData(const ActivityOpenRequest& request) {
    _data = request.data;
    const int position = positionOf(request.index);
    choosePage(position != 0 ? position : getDefaultPosition());
}

// The activities that changed may have changed what the frame looks like as well.
void ActivityFrameSmallTabView::onRefreshAll() {
    showLooks();
    TabFrame::onRefreshAll();
    // The cast gives null when there is no page or it is no RefreshablePage, and the refresh is
    // then skipped.
    if (auto* const page = dynamic_cast<RefreshablePage*>(getCurrentUI().get())) page->onRefreshAll();
}

TabList ActivityFrameSmallTabView::getTabList() {
    _tabs = getFestivalTabList();
    TabList list;
    for (const FestivalTabEntry& tab : _tabs) {
        TabListEntry entry{.id = tab.index, .pageName = tab.viewName, .tabName = tab.name};
        // The test is copied into the entry, so it outlasts the next refill of _tabs.
        if (tab.redDotFunc) entry.showRedDot = [test = tab.redDotFunc] { return test(std::nullopt); };
        list.push_back(std::move(entry));
    }
    return list;
}

ViewArgs ActivityFrameSmallTabView::getPageArgs(const TabListEntry& /*tab*/, const ViewArgs& /*extra*/) const {
    return {_data};
}

void ActivityFrameSmallTabView::setPageVisible(int position, bool isShown) {
    if (!isShown) return;
    adoptPageCloseButton();
    setEndTime(position);
}

// Positions count from 1, which leaves 0 for "not found": among tabs with the indexes 30, 10 and
// 20, index 10 gives 2.
int ActivityFrameSmallTabView::positionOf(std::optional<int> index) const {
    if (!index) return 0;
    const auto found = std::ranges::find(_tabs, *index, &FestivalTabEntry::index);
    return found != _tabs.end() ? static_cast<int>(found - _tabs.begin()) + 1 : 0;
}

void ActivityFrameSmallTabView::showLooks() {
    setTitle(getViewTitle());
    const auto picture = getFrameWidget("imgBg").as<zel::Picturebox>();
    // The layout's own picture is noted before it is first replaced, so it can return whenever
    // getViewBg() gives none.
    if (!_layoutBg) _layoutBg = picture->getPictureName();
    picture->setPictureName(getViewBg().value_or(*_layoutBg));
    if (const std::string close = getCloseImg(); !close.empty())
        getCloseButton().as<zel::Button>()->setPictureName(close);
}
