// The tower fight's ranking with the player's own line and the champion's figure, and the result at its end.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/BattlesummitRanklist.h"
#include "layout/BattlesummitResult.h"
#include "protocol/TowerPVPProtocol.h"

/// An award of the result, with what orders it.
struct TowerResultAward {
    int tid = 0;
    std::int64_t count = 0;
    int quality = 0;
    int sort = 0;
};

namespace TowerResults {

/// The template in `tid` or else `key`, the count in `num` or else `value`; higher qualities first, then higher sorts.
std::vector<TowerResultAward> awardsOf(const std::vector<TowerPVPAward>& awards);

}  // namespace TowerResults

class TowerPVPRankView : public View<layout::BattlesummitRanklist> {
public:
    using View::View;

    void active();
    void deactive() override;
    void refreshUI(const SC_PVPPT_LOG& log);

private:
    void bindAllEvents() override;
    void drawRow(const zel::ItemEvent& event);
    void showChampion(int dress, bool hasChampion);

    std::vector<TowerPVPRankRow> _rows;
    int _shownDress = 0;
    WidgetFigure _figure;
};

class TowerPVPResultView : public View<layout::BattlesummitResult> {
public:
    using View::View;

    void active(const SC_PVPPT_RESULT& result = {});

private:
    void onCreate() override;
    void bindAllEvents() override;
    /// One cell a frame; a new filling stops the last one first.
    void fill(Ptr<zel::ListView> list, std::vector<TowerResultAward> awards);
    Coroutine fillOneAFrame(Ptr<zel::ListView> list, std::vector<TowerResultAward> awards);

    AsyncTask _filling;
};
