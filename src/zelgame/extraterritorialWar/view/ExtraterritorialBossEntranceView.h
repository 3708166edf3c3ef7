// The field boss's entrance at its NPC: the difficulties in a carousel and, for the chosen one, its open state, the
// entry time, the tickets, the places and the drops; the request to enter with the paid extra place and the ticket
// purchase on the way.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "layout/ExtraterritorialBossEntranceView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/extraterritorialWar/view/DifficultyCarousel.h"

struct RegionBossRow;
namespace Event {
struct BagRefresh;
}  // namespace Event

class ExtraterritorialBossEntranceView : public UnFullScreenViewMaster<layout::ExtraterritorialBossEntranceView> {
public:
    static constexpr int GO_GLOW = 70034;
    /// The first selection waits for a list that has just been given its cells.
    static constexpr double FIRST_SELECT_DELAY = 0.1;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    int getCurrentIndex() const { return _current; }
    /// Selects a difficulty, counted from 1; others are ignored.
    void select(int index);
    /// The go button's rules in their order, tested now.
    void onGo();

private:
    enum Circle : int { Marked = 0, Unmarked = 1 };

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void fillCell(int index, Ptr<zel::Widget> cell);
    void showDetail(int index);
    void showOpenState(int index);
    void startRefreshCountdown();
    void startLimitCountdown(int dupId);
    void showTicketsAndPlaces(const RegionBossRow& row);
    void setGlow(bool on);
    void askExtraPlace(const RegionBossRow& row);
    void onBagRefresh(const Event::BagRefresh& change);
    void markCircle(int index, bool marked);

    std::optional<DifficultyCarousel> _carousel;
    int _current = 0;
    int _defaultToMark = -1;
    bool _hasGlow = false;
    CountedCountdown _refreshCountdown{*this};
    CountedCountdown _limitCountdown{*this};
    TimerId _pendingSelect = 0;
};
