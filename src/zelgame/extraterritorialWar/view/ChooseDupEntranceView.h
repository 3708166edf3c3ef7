// The chooser of the spirit realm's dungeons: the difficulties in a carousel, the tickets held with their purchase,
// and every dungeon of the chosen difficulty with its level, awards and cost, and its own fight and sweep.
#pragma once

#include <optional>
#include <vector>

#include "layout/ExtraterritorialDupEntranceView2.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/extraterritorialWar/view/FieldDupEntrance.h"

namespace Event {
struct BagRefresh;
}  // namespace Event

class ChooseDupEntranceView : public UnFullScreenViewMaster<layout::ExtraterritorialDupEntranceView2> {
public:
    /// A row's look: one fight button, a fight and a sweep, or why it is not open.
    enum RowState : int { Open = 0, Passed = 1, NotOpen = 2 };

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// An open chooser opens again with the new id.
    void active(int dupId);
    void deactive() override;
    int getCurrentDupId() const { return _entrance->getCurrentDupId(); }
    void select(std::optional<int> difficulty);
    static RowState rowStateOf(int dupId);

private:
    using Row = layout::ExtraterritorialDupEntranceView2::DupRow;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void fillCell(int difficulty, Ptr<zel::Widget> cell);
    void scheduleRefresh();
    void refresh();
    void drawHeader();
    void drawList();
    void drawRow(const Row& row, int index, const RegionPointRow& point);
    void onBagRefresh(const Event::BagRefresh& change);

    std::optional<FieldDupEntrance> _entrance;
    int _ticketShown = 0;
};
