// One tab of a tabbed window, as its feature lists it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TabListEntry {
    /// What opens the window on this tab, and what its page is told.
    int id = 0;
    /// The window that is shown as the tab's page.
    std::string pageName{};
    std::string tabName{};
    std::function<bool()> showRedDot{};
    /// The function that must be unlocked; a tap on the tab otherwise says when it will be.
    std::optional<int> isOpen{};
    /// While it answers true the tab is locked, and a tap shows `tip`.
    std::function<bool()> openLimit{};
    std::string tip{};
    /// Tells a page that serves several tabs which one it is.
    std::optional<int> subIndex{};
    /// Gives the name shown, in place of `tabName`, when the name follows the feature's state.
    std::function<std::string()> pageNameFunc{};
    /// Whether the tab is listed at all; a tab without the test always is.
    std::function<bool()> isListed{};
    /// The page carries its own close button, so the frame shows none.
    bool hideCloseBtn = false;
    /// What the frame's help button tells on this tab.
    std::string helpTips{};
    /// Where the tab stands among its feature's tabs, for features that sort them.
    int order = 0;

    std::string shownName() const { return pageNameFunc ? pageNameFunc() : tabName; }
};

using TabList = std::vector<TabListEntry>;
