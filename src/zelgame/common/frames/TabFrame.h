// What all tabbed windows share: a strip of tabs, and one page window at a time inside the frame.
#pragma once

#include <optional>

#include "zelgame/common/frames/FramedView.h"
#include "zelgame/common/frames/TabListEntry.h"

/// Needs the widgets `wtPage` and `lvTabs`, whose template is a check box `tab` with a child `redPot`; the layout
/// decides whether the tabs run down or across. Positions count from 1, and 0 is none.
class TabFrame : public FramedView {
public:
    using FramedView::FramedView;

    /// `tab` is a tab's id or else its position; without one, or when it is locked, the default tab shows.
    void active(std::optional<int> tab = {}, const ViewArg& sub = {});
    void deactive() override;

    /// Selects the tab and opens its page anew, also when it shows already. Gives the page; empty when the tab is
    /// locked, which the player is then told.
    Ptr<BaseView> choosePage(int position, const ViewArgs& extra = {});
    /// Closes the page and selects no tab.
    void clearChoosePage();
    int getSelectPageIndex() const { return _selectPageIndex; }
    Ptr<BaseView> getCurrentUI() const { return _page; }
    const TabList& getTabData() const { return _tabData; }
    /// The position of the tab of that id; else the number itself, if there is such a position.
    int findTab(int idOrPosition) const;
    /// Empty when there is no such tab.
    Ptr<zel::Widget> getTabItem(int position) const;

    /// Asks every tab's red-dot test again.
    void onUpdateRedDot();
    void setTabRedDot(int position, bool show);
    /// A strip that takes no taps shows only the chosen tab in colour.
    void setTabsEnabled(bool enabled);
    /// Builds the tabs from `getTabList` again; the selected tab stays if it is still listed.
    void onRefreshAll();

protected:
    /// Asked at each opening.
    virtual TabList getTabList() = 0;
    /// Empty keeps the title as it is.
    virtual std::string getViewTitle() { return {}; }
    virtual int getDefaultPosition() const { return 1; }
    /// What the page's `active` receives: by default the tab's id, then the extra arguments or else its `subIndex`.
    virtual ViewArgs getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const;
    /// A frame whose pages are part of its own layout opens nothing.
    virtual Ptr<BaseView> openPage(const TabListEntry& tab, const ViewArgs& args);
    /// The page window that an id no tab lists shows in the frame, with no tab selected; empty for none. Such an id
    /// comes before a tab's position of the same number.
    virtual std::string getUnlistedPage(int /*id*/) const { return {}; }
    virtual void onTabClicked(int position);
    /// After a tab's page was shown or taken away.
    virtual void setPageVisible(int /*position*/, bool /*isShown*/) {}
    /// When a tab is made and whenever the selection changes, for frames that draw their tabs themselves.
    virtual void markTab(const TabListEntry& /*tab*/, zel::Widget& /*item*/, bool /*isSelected*/) {}

    /// For pages that carry a close button of their own, which may have more to do than close: the frame's corner
    /// button shows and presses it, so that the player finds it where every window has it.
    void adoptPageCloseButton();

    /// An override calls this first.
    void addAllGlobalEventHandler() override;
    Ptr<zel::Widget> getChildHolder(const BaseView& child) const override;

private:
    void buildTabs();
    void markSelectedTab();

    void showUnlistedPage(int id, const ViewArgs& extra);

    TabList _tabData;
    std::vector<Weak<zel::Widget>> _tabItems;
    /// The page shown without a tab, while it shows.
    std::string _unlistedPage;
    int _selectPageIndex = 0;
    bool _areTabsEnabled = true;
    Weak<BaseView> _page;
};

/// The large frame, with its tabs down the left. Its page area is 924 x 540.
class FrameSmallTabView : public TabFrame {
public:
    explicit FrameSmallTabView(const ViewContext& context, std::string_view layoutFile = "ui/frameSmallTabView.ui")
        : TabFrame(context, layoutFile) {}
};

/// The small frame, with its tabs across the top. Its page area is 952 x 470.
class FrameTinyTabView : public TabFrame {
public:
    explicit FrameTinyTabView(const ViewContext& context, std::string_view layoutFile = "ui/settingTextTabmaster.ui")
        : TabFrame(context, layoutFile) {}
};
