/*
 * Offers a roster's chapters as tabs drawn with caption pictures and tells the subclass which one
 * is shown. Each building of the tabs filters the chapters into `_offered`, and a tab's id is its
 * position in that list, which is how `markTab` and `openTabViewByIndex` find the chapter again.
 * Before the first opening the list is empty, so no tab can be opened by index.
 */
#include "zelgame/common/frames/FullScreenMasterRosterView.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"

FullScreenMasterRosterView::FullScreenMasterRosterView(const ViewContext& context, std::string_view layoutFile)
    : TabFrame(context, layoutFile) {}

void FullScreenMasterRosterView::active() {
    TabFrame::active();
    // Set without a test, because the base skips an empty title while the plate has to be hidden
    // for one.
    setTitle(getTitle());
    if (getSelectPageIndex() != 0) onRefreshCallback(getSelectPageIndex(), {});
}

void FullScreenMasterRosterView::addAllGlobalEventHandler() {
    TabFrame::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdateMasterRosterRedDot>(&FullScreenMasterRosterView::showRedDot);
}

void FullScreenMasterRosterView::onShow() {
    TabFrame::onShow();
    _currencies.refresh();
}

TabList FullScreenMasterRosterView::getTabList() {
    _offered = getRosterTabs();
    // With three chapters and the second one closed, the third becomes tab 2.
    std::erase_if(_offered, [](const RosterTabEntry& tab) {
        return tab.isOpen && !FuncOpenController::get().isFuncOpen(*tab.isOpen, false);
    });
    TabList tabs;
    for (int position = 1; const RosterTabEntry& tab : _offered) {
        // The caption picture carries the name.
        tabs.push_back({.id = position++, .pageName = tab.view, .showRedDot = tab.showRedDot});
    }
    return tabs;
}

Ptr<BaseView> FullScreenMasterRosterView::openTabViewByIndex(int tab, const ViewArg& argument) {
    if (!findNth(_offered, tab)) return nullptr;
    // A page that shows already is kept and only told the argument; `choosePage` would open it
    // anew.
    const auto page = getSelectPageIndex() == tab ? getCurrentUI() : choosePage(tab);
    if (page) onRefreshCallback(tab, argument);
    return page;
}

void FullScreenMasterRosterView::onTabClicked(int position) {
    const int before = getSelectPageIndex();
    TabFrame::onTabClicked(position);
    // The selection is compared because the base ignores a tap on the shown tab, and a guarded
    // page may hold the change back.
    if (getSelectPageIndex() == position && position != before) onRefreshCallback(position, {});
}

void FullScreenMasterRosterView::markTab(const TabListEntry& tab, zel::Widget& item, bool isSelected) {
    const auto entry = findNth(_offered, tab.id);
    if (!entry) return;

    item.getChild("caption").as<zel::Picturebox>()->setPictureName(isSelected ? entry->choose : entry->unChoose);
}

void FullScreenMasterRosterView::setBgImg(const std::string& picture) {
    getFrameWidget("img_bg").as<zel::Picturebox>()->setPictureName(picture);
}

void FullScreenMasterRosterView::setTitleImg(const std::string& picture) {
    getFrameWidget("imgTitle").as<zel::Picturebox>()->setPictureName(picture);
}
