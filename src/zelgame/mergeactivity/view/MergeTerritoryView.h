// The merge territory page: the guild places' awards, the participation award, and the guild's place with the time
// until the territory war; and the window of the guild places.
#pragma once

#include "core/mvc/BaseView.h"
#include "core/ui/ViewArgs.h"
#include "layout/ServerAreaWarRanking.h"
#include "layout/ServerAreaWarRanklist.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"

class MergeTerritoryView : public View<layout::ServerAreaWarRanking> {
public:
    using View::View;

    void active(int tab, const ViewArg& sub = {});
    void deactive() override { _warTime.stop(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void refreshPlaces();
    void refreshJoin();
    void refreshRightPanel();
    void showWarStarted();

    ServerCountdown _warTime{*this};
};

class MergeTerritoryRankView : public UnFullScreenViewMaster<layout::ServerAreaWarRanklist> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override { _warTime.stop(); }

private:
    void bindAllEvents() override;
    void fillRows();
    void fillMine();
    void showEmpty();
    void choose(int place);

    ServerCountdown _warTime{*this};
    int _chosen = 0;
};
