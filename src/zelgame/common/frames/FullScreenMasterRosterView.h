// The full-screen frame of a roster: a book of chapters with its tabs down the right, drawn as captions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/common/CurrencyBoxes.h"
#include "zelgame/common/frames/TabFrame.h"

/// One chapter of a roster, as its feature lists it.
struct RosterTabEntry {
    /// The caption pictures of the tab while it is chosen, and while it is not.
    std::string choose{};
    std::string unChoose{};
    std::string name{};
    /// The window that is shown as the tab's page.
    std::string view{};
    std::function<bool()> showRedDot{};
    /// The function that must be unlocked for the tab to be offered at all.
    std::optional<int> isOpen{};
};

using RosterTabList = std::vector<RosterTabEntry>;

/// Tabs whose function is closed are left out, so tab indexes count the offered tabs from 1. Opened without a tab it
/// shows the first. After every change of tab, by the player or by `openTabViewByIndex`, the subclass hears
/// `onRefreshCallback` with the new tab and the opener's argument; its page may then show what was asked for.
class FullScreenMasterRosterView : public TabFrame {
public:
    explicit FullScreenMasterRosterView(const ViewContext& context,
                                        std::string_view layoutFile = "ui/fullscreenmaster_roster.ui");

    void active();
    /// Gives the tab's page; empty when there is no such tab.
    Ptr<BaseView> openTabViewByIndex(int tab, const ViewArg& argument = {});
    /// Asks every tab's red-dot test again.
    void showRedDot() { onUpdateRedDot(); }
    void setBgImg(const std::string& picture);
    void setTitleImg(const std::string& picture);

protected:
    /// Asked at each opening.
    virtual RosterTabList getRosterTabs() = 0;
    /// The title's text; empty leaves only the title picture.
    virtual std::string getTitle() { return {}; }
    using BaseView::onRefreshCallback;
    virtual void onRefreshCallback(int /*tab*/, const ViewArg& /*argument*/) {}

    /// An override calls this first.
    void addAllGlobalEventHandler() override;
    /// An override calls this first.
    void onShow() override;

private:
    TabList getTabList() final;
    std::string getViewTitle() final { return getTitle(); }
    ViewArgs getPageArgs(const TabListEntry& /*tab*/, const ViewArgs& /*extra*/) const final { return {}; }
    void onTabClicked(int position) final;
    void markTab(const TabListEntry& tab, zel::Widget& item, bool isSelected) final;

    RosterTabList _offered;
    CurrencyBoxes _currencies{getFrameWidget("currencyBar"), {}};
};
