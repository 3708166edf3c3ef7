// The field bosses in one list: each boss's open state, the count-down to the next refresh or the places taken, the
// tickets held, the drops and a ticket purchase; the refresh reminder; and the walk to the boss NPC.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "layout/ExtraterritorialBossMainView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/extraterritorialWar/view/FieldReturnFlag.h"

namespace zel {
struct ItemEvent;
}
namespace Event {
struct BagRefresh;
struct UpdateExtraterritorialBossData;
}  // namespace Event

class ExtraterritorialBossMainView : public UnFullScreenViewMaster<layout::ExtraterritorialBossMainView> {
public:
    using Cell = layout::ExtraterritorialBossMainView::BossItem;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(bool returnsToMain = false);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCloseClicked() override { _return.closeFrom(*this); }
    /// Only the cells in view are filled, each when it comes into view.
    void fillList();
    void onCellAdd(const zel::ItemEvent& event);
    void onCellRemove(const zel::ItemEvent& event);
    void drawStatus(int position);
    void drawTicket(int position);
    void onBossData(const Event::UpdateExtraterritorialBossData& event);
    void onBagRefresh(const Event::BagRefresh& change);
    void drawRemind();
    void onGo();

    FieldReturnFlag _return;
    std::map<int, Cell> _cells;
    std::map<int, std::unique_ptr<CountedCountdown>> _countdowns;
};
