// The two lists of one merge rush rank: its target awards with their claims, and its ranked players with the vacant
// places and the player's own row.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ServerMergerMoneyRebate.h"
#include "layout/ServerMergerRanking.h"
#include "zelgame/common/frames/FramedView.h"

namespace Event {
struct UpdateMergeRankActivityRankList;
}  // namespace Event

class MergeRankActivityNoRankAwardView : public UnFullScreenViewMaster<layout::ServerMergerMoneyRebate> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(int type);
    void deactive() override { killTimer(std::exchange(_countdown, 0)); }

private:
    void addAllGlobalEventHandler() override;
    void drawList();
    void drawCountdown();

    int _selectType = 0;
    TimerId _countdown = 0;
};

class MergeRankActivityRankListView : public UnFullScreenViewMaster<layout::ServerMergerRanking> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(int type);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void buildTabs();
    void pressTab(int position, bool hasStarted);
    void clearRows();
    void onRankList(const Event::UpdateMergeRankActivityRankList& event);
    void drawOwnRow();

    int defindeType = 0;
    int selectType = 0;
    int selectIndex = 0;
};
