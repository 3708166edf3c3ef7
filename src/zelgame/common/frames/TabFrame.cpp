/*
 * Keeps a strip of check boxes in step with a list of tabs and shows the selected tab's window
 * inside the frame. Opening builds the strip from `getTabList`; an opening, a tap and a refresh
 * then select through `choosePage`, which turns locked tabs down, closes the old page and opens
 * the new one. Pages are found by window name, both to place them and to close them. An unlisted
 * page is the exception: it shows while the selected position is 0. Opening a page can call back
 * into the frame, so the state is changed before the windows are.
 */
#include "zelgame/common/frames/TabFrame.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Handle.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scroll/ListView.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/common/frames/GuardedPage.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/tip/TipController.h"

namespace {

// A tab has two locks: a function that is still closed, and an `openLimit` that answers true.
// Redrawing and red dots ask with `tellsWhy` false, so that only an attempt to choose the tab
// shows the player a message.
bool isTabUnlocked(const TabListEntry& tab, bool tellsWhy) {
    if (tab.isOpen && !FuncOpenController::get().isFuncOpen(*tab.isOpen, tellsWhy)) return false;
    if (!tab.openLimit || !tab.openLimit()) return true;
    if (tellsWhy && !tab.tip.empty()) TipController::get().showMsgOnNode(tab.tip);
    return false;
}

}  // namespace

void TabFrame::active(std::optional<int> tab, const ViewArg& sub) {
    if (const std::string title = getViewTitle(); !title.empty()) setTitle(title);
    buildTabs();
    // An empty `sub` must give no extra at all, since a list holding one empty value would keep
    // `getPageArgs` from falling back on the `subIndex`.
    const ViewArgs extra = sub ? ViewArgs{sub} : ViewArgs{};
    if (tab && !getUnlistedPage(*tab).empty()) {
        showUnlistedPage(*tab, extra);
    } else if (tab && findTab(*tab) != 0) {
        // When the asked tab gives no page, the default one opens without `extra`, which was meant
        // for the other page.
        if (!choosePage(findTab(*tab), extra)) choosePage(getDefaultPosition());
    } else {
        choosePage(getDefaultPosition(), extra);
    }
}

void TabFrame::deactive() {
    clearChoosePage();
}

void TabFrame::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateFrameSmallRedDot>(&TabFrame::onUpdateRedDot);
}

Ptr<zel::Widget> TabFrame::getChildHolder(const BaseView& child) const {
    // The name has to be known before the window opens: `_tabData` is filled by then, and
    // `showUnlistedPage` sets `_unlistedPage` first. Other children go where the base puts them.
    const bool isPage = std::ranges::find(_tabData, child.getName(), &TabListEntry::pageName) != _tabData.end() ||
                        (!_unlistedPage.empty() && child.getName() == _unlistedPage);
    return isPage ? getFrameWidget("wtPage") : FramedView::getChildHolder(child);
}

void TabFrame::buildTabs() {
    _tabData = getTabList();
    _tabItems.clear();
    const auto strip = getFrameWidget("lvTabs").as<zel::ListView>();
    strip->setItemCount(countOf(_tabData));
    for (int position = 1; const TabListEntry& tab : _tabData) {
        // The strip counts its items from 0, positions count from 1.
        const auto item = strip->getItem(position - 1).as<zel::Checkbox>();
        item->setName(fmt::format("tab{}", position));
        item->setText(tab.shownName());
        bindEvent(item, [this, position] {
            // A check box has flipped itself by now.
            markSelectedTab();
            onTabClicked(position);
        });
        _tabItems.emplace_back(item);
        ++position;
    }
    markSelectedTab();
    onUpdateRedDot();
}

// Remembers the tab by id, because positions shift when the list changes: id 7 at position 3 is
// found at 2 once the first tab is gone.
void TabFrame::onRefreshAll() {
    const auto selected = findNth(_tabData, _selectPageIndex);
    const auto id = selected ? std::optional(selected->id) : std::nullopt;
    // Has to come before the rebuilding, as it looks the old page up by its position in the old
    // list.
    clearChoosePage();
    buildTabs();
    // Checked apart from `findTab`, which would take the id of a tab no longer listed for a
    // position and select some other tab.
    const bool isListed = id && std::ranges::find(_tabData, *id, &TabListEntry::id) != _tabData.end();
    choosePage(isListed ? findTab(*id) : getDefaultPosition());
}

// Ids win over positions. With the ids {5, 1}, 1 gives position 2 by id, 2 gives position 2 as a
// position, and 9 gives 0.
int TabFrame::findTab(int idOrPosition) const {
    const auto found = std::ranges::find(_tabData, idOrPosition, &TabListEntry::id);
    if (found != _tabData.end()) return static_cast<int>(found - _tabData.begin()) + 1;
    return findNth(_tabData, idOrPosition) ? idOrPosition : 0;
}

Ptr<zel::Widget> TabFrame::getTabItem(int position) const {
    const auto item = findNth(_tabItems, position);
    return item ? item->get() : nullptr;
}

// A page that wants a word with the player first carries on with the change itself, or never.
void TabFrame::onTabClicked(int position) {
    if (position == _selectPageIndex) return;
    auto* const page = dynamic_cast<GuardedPage*>(getCurrentUI().get());
    if (page && page->checkChange({whileOpen(), [this, position] { choosePage(position); }})) return;
    choosePage(position);
}

ViewArgs TabFrame::getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const {
    // For id 4 with `subIndex` 2, no extra gives {4, 2} and extra {9} gives {4, 9}; the `subIndex`
    // is then dropped.
    if (extra.empty()) return {tab.id, tab.subIndex};
    ViewArgs args{tab.id};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

Ptr<BaseView> TabFrame::choosePage(int position, const ViewArgs& extra) {
    if (!findNth(_tabData, position)) return nullptr;
    // A copy, since the page may have the tabs rebuilt.
    const TabListEntry tab = nth(_tabData, position);
    // Asked before anything is closed, so a locked tab leaves the present page and selection
    // alone.
    if (!isTabUnlocked(tab, true)) return nullptr;

    clearChoosePage();
    // Set before the page opens, so that a selection made during the opening shows as a different
    // position below.
    _selectPageIndex = position;
    markSelectedTab();
    getFrameWidget("lvTabs").as<zel::ListView>()->scrollToChildByIndex(position - 1, 0);
    const Weak<BaseView> page = openPage(tab, getPageArgs(tab, extra));
    // The page may have chosen another tab, or closed the frame, while it opened.
    if (_selectPageIndex != position) return _page;
    _page = page;
    // A page that carries its own close button has the frame's hidden.
    hideOrShowCloseBtn(!tab.hideCloseBtn);
    setPageVisible(position, true);
    return page;
}

void TabFrame::adoptPageCloseButton() {
    FramedView::hideOrShowCloseBtn(true);
    const auto page = getCurrentUI();
    const Ptr<zel::Widget> own = page ? page->getRootWidget()->getChild("btnClose") : nullptr;
    if (!own) return registerCloseCallback({});
    own->setVisible(false);
    // The page's button is held weakly, since the page may go before the press; the frame then
    // closes itself.
    registerCloseCallback({*this, [this, button = Weak<zel::Widget>(own)] {
                               if (zel::Widget* pressed = button.get()) return pressed->performClick();
                               close();
                           }});
}

Ptr<BaseView> TabFrame::openPage(const TabListEntry& tab, const ViewArgs& args) {
    // Another frame may be showing the same page.
    game().ui().close(tab.pageName);
    return game().ui().open(tab.pageName, this, args);
}

void TabFrame::showUnlistedPage(int id, const ViewArgs& extra) {
    clearChoosePage();
    // Has to be set before the opening, because `getChildHolder` compares the new window's name
    // with it.
    _unlistedPage = getUnlistedPage(id);
    ViewArgs args{id};
    args.insert(args.end(), extra.begin(), extra.end());
    game().ui().close(_unlistedPage);
    _page = game().ui().open(_unlistedPage, this, args);
    hideOrShowCloseBtn(true);
}

void TabFrame::clearChoosePage() {
    // Emptied before the window is closed, so a call that comes back here meanwhile finds no
    // unlisted page to close again.
    if (const std::string unlisted = std::exchange(_unlistedPage, {}); !unlisted.empty()) {
        const auto page = game().ui().findView(unlisted);
        // Another frame may have taken over the window of that name, and closing it here would
        // empty that frame.
        if (page && page->isWithin(*this)) game().ui().close(unlisted);
    }
    const int left = std::exchange(_selectPageIndex, 0);
    _page = nullptr;
    markSelectedTab();
    const auto tab = findNth(_tabData, left);
    if (!tab) return;
    const auto page = game().ui().findView(tab->pageName);
    if (page && page->isWithin(*this)) game().ui().close(tab->pageName);
    setPageVisible(left, false);
}

void TabFrame::markSelectedTab() {
    for (int position = 1; position <= countOf(_tabItems); ++position) {
        const auto item = getTabItem(position).as<zel::Checkbox>();
        const bool isSelected = position == _selectPageIndex;
        // Also undoes the flip a check box makes on a tap, which matters when the tap changes no
        // selection.
        item->setSelected(isSelected);
        const auto tab = findNth(_tabData, position);
        if (!tab) continue;
        // A tab that cannot be chosen, locked or held by a strip that takes no taps, says so by its grey.
        item->setGrayEnabled(!isTabUnlocked(*tab, false) || (!_areTabsEnabled && !isSelected));
        markTab(*tab, *item, isSelected);
    }
}

void TabFrame::onUpdateRedDot() {
    for (int position = 1; const TabListEntry& tab : _tabData) {
        // A locked tab shows no dot, and its test is not even asked.
        guarded([&] { setTabRedDot(position, tab.showRedDot && isTabUnlocked(tab, false) && tab.showRedDot()); });
        ++position;
    }
}

void TabFrame::setTabRedDot(int position, bool show) {
    if (const auto item = getTabItem(position)) item->getChild("redPot")->setVisible(show);
}

void TabFrame::setTabsEnabled(bool enabled) {
    _areTabsEnabled = enabled;
    getFrameWidget("lvTabs")->setEnabled(enabled);
    // The grey of the tabs depends on `_areTabsEnabled`: with tab 2 of three chosen and the strip
    // disabled, 1 and 3 turn grey.
    markSelectedTab();
}
