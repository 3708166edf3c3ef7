// The tab frame that fills the screen, with its tabs down the right.
#pragma once

#include "zelgame/common/CurrencyBoxes.h"
#include "zelgame/common/frames/TabFrame.h"

/// Its pages cover the whole screen too; the style "page" on their root keeps them clear of the title and the tabs.
/// Beside the title it shows the player's gold and copper, since the currency bar stays away from full-screen windows.
class FullScreenViewMaster : public TabFrame {
public:
    explicit FullScreenViewMaster(const ViewContext& context, std::string_view layoutFile = "ui/fullscreenmaster.ui");

    /// The page receives the tab's `subIndex`, if it has one, and then the extra arguments.
    Ptr<BaseView> openTabViewByIndex(int index, const ViewArgs& extra = {}) {
        return choosePage(findTab(index), extra);
    }
    Ptr<zel::Widget> getVisitItem(int index) const { return getTabItem(findTab(index)); }
    void setDefaultOpenView(int index) { _defaultIndex = index; }
    void setBgImg(const std::string& picture);

    /// Lets the shown page replace what the close button does.
    void registerCloseButton(Callback<> action) { registerCloseCallback(std::move(action)); }
    void removeRegisterCloseButton() { registerCloseCallback({}); }

protected:
    int getDefaultPosition() const override { return findTab(_defaultIndex); }
    ViewArgs getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const override;
    /// An override calls this first.
    void onShow() override;

private:
    int _defaultIndex = 1;
    /// Copper has no shop: the player is shown where to earn it.
    CurrencyBoxes _currencies{getFrameWidget("currencyBar"), {.copper = TipDefine::GoldType::FullSilver}, false};
};
