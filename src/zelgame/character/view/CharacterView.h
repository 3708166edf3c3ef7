// The character window: its nine tabs, their red dots, and the last step of the tutorials that end in it.
#pragma once

#include "zelgame/common/frames/FullScreenViewMaster.h"

/// A page that may want a word with the player before it is left.
class GuardedPage {
public:
    virtual ~GuardedPage() = default;
    /// True when the page has taken over; it then runs `change` later, or never.
    virtual bool checkChange(Callback<> change) = 0;
};

class CharacterView : public FullScreenViewMaster {
public:
    using FullScreenViewMaster::FullScreenViewMaster;

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    Ptr<BaseView> openPage(const TabListEntry& tab, const ViewArgs& args) override;
    void onTabClicked(int position) override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void onCreate() override;

    void refreshEquipRedDoc();
    void refreshSkillRedDoc();
    void refreshGemRedDoc();
    void refreshSoulRedDoc();
    void refreshFlyupRedDoc();
};
