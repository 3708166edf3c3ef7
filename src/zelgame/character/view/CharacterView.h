// The character window: its nine tabs, their red dots, and the last step of the tutorials that end in it.
#pragma once

#include "zelgame/common/frames/FullScreenViewMaster.h"

class CharacterView : public FullScreenViewMaster {
public:
    using FullScreenViewMaster::FullScreenViewMaster;

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    Ptr<BaseView> openPage(const TabListEntry& tab, const ViewArgs& args) override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void onCreate() override;

    void refreshEquipRedDoc();
    void refreshSkillRedDoc();
    void refreshGemRedDoc();
    void refreshSoulRedDoc();
    void refreshFlyupRedDoc();
};
