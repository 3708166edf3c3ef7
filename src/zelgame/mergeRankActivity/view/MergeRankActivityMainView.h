// The merge rush ranks' main window: a tab a type, the god pets in turn, the place awards with their claims, the
// first target award, the ways to raise the value, the player's own place and the time left.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ServerMergerRank.h"
#include "zelgame/common/FigureCarousel.h"
#include "zelgame/common/frames/FramedView.h"

struct MergeRankPanelRecord;
struct MergeRankActivityCfgRow;
struct MergeRankAwardRecord;
namespace Event {
struct UpdateMergeRankActivityPanel;
}  // namespace Event

class MergeRankActivityMainView : public UnFullScreenViewMaster<layout::ServerMergerRank> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(std::optional<int> type = {});
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void buildTabs();
    void selectTab(int position);
    void onPanel(const Event::UpdateMergeRankActivityPanel& event);
    void drawContent();
    void drawPlace(const layout::ServerMergerRank::WtPlace& row, const MergeRankAwardRecord& award, int number,
                   const MergeRankPanelRecord& panel, const MergeRankActivityCfgRow& config);
    void drawTarget(const MergeRankPanelRecord& panel, const MergeRankActivityCfgRow& config);
    void drawWays(const MergeRankActivityCfgRow& config);
    void drawOwnPlace(const MergeRankPanelRecord& panel, const MergeRankActivityCfgRow& config);
    void drawCountdown();
    void restartCountdown();
    void showPet(int index);

    std::vector<int> _petIds;
    FigureCarousel _carousel;
    int selectType = 0;
    int selectIndex = 0;
    float _defaultStripWidth = 0;
    TimerId _countdown = 0;
};
