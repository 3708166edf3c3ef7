// The windows that close a territory war for the player: the success and the defeat window, which count down to
// leaving the war map, the result of the finished war with its awards, and the ranking of both camps.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/AreaWarfareDefeat.h"
#include "layout/AreaWarfareRank.h"
#include "layout/AreaWarfareResult.h"
#include "layout/AreaWarfareSuccess.h"
#include "protocol/AreaWarProtocol.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
struct ItemEvent;
}

/// A window at the war's end: it counts down, and closing it by the countdown or by a touch leaves the war map.
template <class Layout>
class AreaWarEndView : public View<Layout> {
public:
    using View<Layout>::View;
    void deactive() override;

protected:
    /// Counts the label down, and leaves the war map a second after it shows 0.
    void countDownToLeaving(Ptr<zel::TextWidget> label, int seconds);
    void doPropClose() override;

private:
    CountedCountdown _countdown{*this};
};

class AreaWarSuccessView : public AreaWarEndView<layout::AreaWarfareSuccess> {
public:
    using AreaWarEndView::AreaWarEndView;
    void active(int countdown, const std::vector<RewardRecord>& rewards);
};

class AreaWarDefeatView : public AreaWarEndView<layout::AreaWarfareDefeat> {
public:
    using AreaWarEndView::AreaWarEndView;
    void active(int countdown, const std::vector<RewardRecord>& rewards);
};

class AreaWarResultView : public View<layout::AreaWarfareResult> {
public:
    using View::View;
    void active(int result, int territoryId, std::vector<RewardRecord> rewards);

private:
    void bindAllEvents() override;
};

class AreaWarRankView : public UnFullScreenViewMaster<layout::AreaWarfareRank> {
public:
    enum class Tab { Self, Enemy };

    using UnFullScreenViewMaster::UnFullScreenViewMaster;
    void active();

private:
    using Row = layout::AreaWarfareRank::Row;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void choose(Tab tab);
    void chooseFromTop(Tab tab);
    void onRowAdd(const zel::ItemEvent& event);
    void showMine();
    const std::map<int, TerritoryWarRankRecord>& shownList() const;

    Tab _tab = Tab::Self;
    std::vector<TerritoryWarRankRecord> _rows;
};
