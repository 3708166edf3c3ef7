// The revelry tab: a tab a day with that day's achievements, the turning showcase of the bar's outfits and
// appearances, and the bar of accumulated-value awards that a granted row's icons fly to.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SpringPay.h"
#include "zelgame/common/frames/ActivityFrameSmallTabView.h"
#include "zelgame/newYearActivity/model/FestivalRevelryRecord.h"
#include "zelgame/newYearActivity/model/FestivalShowcase.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalRevelryBar.h"
#include "zelgame/newYearActivity/view/FestivalShowcaseTurner.h"

namespace Event {
struct FestivalRevelryGetAward;
}  // namespace Event

class FestivalRevelryView : public View<layout::SpringPay>, public RefreshablePage {
public:
    using View::View;

    /// From this many awards on, a row's cells can be dragged.
    static constexpr int DRAGGED_FROM = 5;
    /// Past this day the day tabs open scrolled to their end.
    static constexpr int SCROLLED_AFTER = 5;

    void active(const FestivalPageData& data = {});
    void deactive() override;
    /// Draws the whole page again, as an opening does.
    void onRefreshAll() override;
    int getSelectedDay() const { return _selectedDay; }
    /// The showcase entry shown, from 1; 0 for none.
    int getShownPosition() const { return _showDatas.empty() ? 0 : _turner.position(); }
    const FestivalRevelryBar& bar() const { return _bar; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawTabs();
    void chooseDay(int day);
    void drawList();
    void drawRow(Ptr<zel::Widget> item, const RevelryShownRow& row);
    void go(const RevelryShownRow& row);
    void drawLeft();
    void showEntry(int position);
    void showDressTip();
    void onGetAward(const Event::FestivalRevelryGetAward& event);
    void flyToBar();
    static void claimAccAward(int index);

    int _selectedDay = 1;
    std::vector<RevelryShownRow> _rows;
    std::vector<FestivalShowcaseItem> _showDatas;
    FestivalShowcaseTurner _turner{_ui.wtLeft.wtModel.wtIcon, [this](int position) { showEntry(position); }};
    FestivalRevelryBar _bar{{.bar = _ui.wtBar,
                             .progress = _ui.wtBar.barAccAward,
                             .total = _ui.wtTotal.labVal,
                             .markerPattern = _ui.wtAccAward},
                            &FestivalRevelryView::claimAccAward};
};
