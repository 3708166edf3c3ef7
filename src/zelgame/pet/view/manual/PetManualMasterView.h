// The pet manual: the collection book of every kind of companion, one chapter a tab.
#pragma once

#include "zelgame/common/frames/FullScreenMasterRosterView.h"

/// Only the pet core's openers open it. After each change of chapter it has the page show that chapter, positioned
/// on the kind that the opener asked for.
class PetManualMasterView : public FullScreenMasterRosterView {
public:
    explicit PetManualMasterView(const ViewContext& context);

    void active();

protected:
    RosterTabList getRosterTabs() override;
    void onRefreshCallback(int tab, const ViewArg& petTid) override;

private:
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    int _refreshSerial = 0;
};
