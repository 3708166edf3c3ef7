// A field dungeon group's entrance, for every group but the spirit realm's: the difficulties in a carousel and, for
// the chosen one's first dungeon, its awards and an action area that is closed, offers the fight, or the fight and
// the sweep.
#pragma once

#include <optional>

#include "layout/ExtraterritorialDupEntranceView.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/extraterritorialWar/view/FieldDupEntrance.h"

namespace Event {
struct BagRefresh;
}  // namespace Event

class ExtraterritorialDupEntranceView : public UnFullScreenViewMaster<layout::ExtraterritorialDupEntranceView> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(int dupId);
    void deactive() override;
    int getCurrentDupId() const { return _entrance->getCurrentDupId(); }
    /// The page of the action area: closed, fight, or fight and sweep.
    int getPage() const;
    /// A difficulty, counted from 1; none re-centres on the current dungeon's.
    void select(std::optional<int> difficulty);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void fillCell(int difficulty, Ptr<zel::Widget> cell);
    void scheduleRefresh();
    void refresh();
    void drawAction();
    void drawClosedPage();
    template <class Page>
    void drawTicketLine(const Page& page);
    void drawDiscounts();
    void onBagRefresh(const Event::BagRefresh& change);

    std::optional<FieldDupEntrance> _entrance;
    int _ticketShown = 0;
};
