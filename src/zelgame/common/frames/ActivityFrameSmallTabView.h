// The frame of the activity windows whose tabs follow the server's activities: a strip of tabs, the selected tab's
// time left and help, and an open request that names the tab and hands its page some data.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/common/frames/TabFrame.h"

/// One tab of an activity frame. Both tests take the theme asked about; none means the current one.
struct FestivalTabEntry {
    int index = 0;
    std::string name{};
    std::string viewName{};
    std::function<bool(std::optional<int>)> functionOpen{};
    std::function<bool(std::optional<int>)> redDotFunc{};
};

using FestivalTabList = std::vector<FestivalTabEntry>;

/// What opens the frame: the tab of that `index` (else the first), and what its page's `active` receives.
struct ActivityOpenRequest {
    std::optional<int> index{};
    ViewArg data{};
};

/// A page that has more to rebuild than its activation when the frame rebuilds its tabs.
class RefreshablePage {
public:
    virtual ~RefreshablePage() = default;
    virtual void onRefreshAll() = 0;
};

/// Needs, besides the tab frame's widgets, `imgBg`, `labCountDown` and `btnHelp`. With no tab listed it shows its close
/// button and no page; a page's own `btnClose` is pressed through the frame's. Without a title the title plate is
/// hidden.
class ActivityFrameSmallTabView : public TabFrame {
public:
    ActivityFrameSmallTabView(const ViewContext& context, std::string_view layoutFile);

    void active(const ActivityOpenRequest& request = {});
    /// Switches the open frame to the request's tab, with its data.
    void choosePageByData(const ActivityOpenRequest& request);
    /// Builds the looks and the tabs again and has the page refresh where it offers that.
    void onRefreshAll();
    /// The selected tab's position in the shown list; 0 for none.
    int getSelectIndex() const { return getSelectPageIndex(); }
    const FestivalTabList& getFestivalTabs() const { return _tabs; }

protected:
    virtual FestivalTabList getFestivalTabList() = 0;
    /// A title picture; empty for none.
    std::string getViewTitle() override { return {}; }
    /// Empty keeps the layout's background.
    virtual std::optional<std::string> getViewBg() { return std::nullopt; }
    /// Empty keeps the frame's own close picture.
    virtual std::string getCloseImg() { return {}; }
    /// A tab was selected.
    virtual void setEndTime(int /*position*/) {}
    virtual void showHelpView(const Ptr<zel::Widget>& /*button*/) {}

    /// An override calls this first.
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

private:
    TabList getTabList() final;
    ViewArgs getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const override;
    void setPageVisible(int position, bool isShown) override;
    /// The position of the listed tab of that index; 0 when it is not listed.
    int positionOf(std::optional<int> index) const;
    int getDefaultPosition() const override { return _openPosition; }
    void showLooks();

    FestivalTabList _tabs;
    ViewArg _data;
    int _openPosition = 1;
    /// The background that the layout gives.
    std::optional<std::string> _layoutBg;
};
