/*
 * Turns the indexed texts into tabs and switches panels through `selectTab` instead of opening
 * page windows.
 */
#include "zelgame/common/frames/SmallTabWindow.h"

#include "platform/base/Numbers.h"
#include "platform/ui/scroll/ListView.h"

Ptr<zel::ListView> SmallTabWindowBase::getPGVTabs() const {
    return getFrameWidget("lvTabs").as<zel::ListView>();
}

void SmallTabWindowBase::active() {
    TabFrame::active();
}

TabList SmallTabWindowBase::getTabList() {
    TabList tabs;
    for (const auto& [index, text] : _tabs) tabs.push_back({.id = index, .tabName = text});
    return tabs;
}

void SmallTabWindowBase::setPageVisible(int position, bool isShown) {
    // Hiding is ignored, so `_chosen` outlives the closing and gives the default tab next time.
    if (!isShown) return;
    _chosen = nth(getTabData(), position).id;
    selectTab(_chosen);
}
