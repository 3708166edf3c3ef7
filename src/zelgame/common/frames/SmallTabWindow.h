// The small tabbed window: a title, a row of tabs across its top, and below them panels of its own layout, one of
// which shows at a time.
#pragma once

#include <map>
#include <string>

#include "zelgame/common/frames/TabFrame.h"

namespace zel {
class ListView;
}

/// Its layout includes "small_tab_window". Tabs count from 1; the first shows when the window is made, and a window
/// shown again from the cache keeps the tab chosen last.
class SmallTabWindowBase : public TabFrame {
public:
    SmallTabWindowBase(const ViewContext& context, std::string_view layoutFile) : TabFrame(context, layoutFile) {}

    /// Each tab's text by its index; the tabs are made at the next opening.
    void setTabs(std::map<int, std::string> tabs) { _tabs = std::move(tabs); }
    Ptr<zel::ListView> getPGVTabs() const;
    /// What a tap on a tab does; `index` counts from 0.
    void onTab(int index) { onTabClicked(index + 1); }
    int getChosenTab() const { return _chosen; }
    /// An override calls this last, once what the panels show has been asked for.
    void active();

protected:
    /// Shows the tab's panel, at each choice and at each opening; the tab strip is marked already.
    virtual void selectTab(int tab) = 0;

private:
    TabList getTabList() final;
    int getDefaultPosition() const final { return findTab(_chosen) != 0 ? findTab(_chosen) : 1; }
    Ptr<BaseView> openPage(const TabListEntry& /*tab*/, const ViewArgs& /*args*/) final { return nullptr; }
    void setPageVisible(int position, bool isShown) final;

    std::map<int, std::string> _tabs;
    int _chosen = 1;
};

template <class Layout>
class SmallTabWindow : public SmallTabWindowBase {
public:
    explicit SmallTabWindow(const ViewContext& context) : SmallTabWindowBase(context, Layout::FILENAME) {}

protected:
    const Layout _ui{getRootWidget()};
};
