// The merge consume rank page: the prizes of the place bands, the player's place and spending, the next target, the
// ways to spend and the featured pets; and its two windows, the targets and the whole ranking.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "core/ui/ViewArgs.h"
#include "layout/ServerMergerMoneyChargeRank.h"
#include "layout/ServerMergerMoneyRank.h"
#include "layout/ServerMergerMoneyRankPop.h"
#include "protocol/MergeActivityProtocol.h"
#include "zelgame/common/FigureCarousel.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"

namespace Event {
struct UpdateMergeConsumeRankList;
}  // namespace Event

class MergeConsumeRankView : public View<layout::ServerMergerMoneyRank> {
public:
    using View::View;

    void active(int tab, const ViewArg& sub = {});
    void deactive() override { _pets.clear(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshStanding();
    void refreshBands();
    void refreshTarget();
    void refreshLinks();
    void refreshPets();
    void showPet(int index);
    void pressPet(bool isButton);

    FigureCarousel _pets;
};

class MergeConsumeRankPopView : public UnFullScreenViewMaster<layout::ServerMergerMoneyRankPop> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override { _timeLeft.stop(); }

private:
    void addAllGlobalEventHandler() override;
    void refresh();

    ServerCountdown _timeLeft{*this};
};

class MergeConsumeRankListView : public UnFullScreenViewMaster<layout::ServerMergerMoneyChargeRank> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onRankList(const Event::UpdateMergeConsumeRankList& event);
    void fillRow(const layout::ServerMergerMoneyChargeRank::WtList::RankItem& row, const MergeConsumeRankEntry& entry,
                 int index);
    void fillMine(int rank, std::int64_t consumed);
    void press(int index);

    std::vector<MergeConsumeRankEntry> _entries;
    int _chosen = -1;
};
