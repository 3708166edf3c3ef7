// The limit dungeon of the loop activity: a ladder of stages four to a page (three bosses, then a chest or the final
// boss), each with the fight it asks for in this cycle and its awards; the way into the next stage or a passed one
// again, the sweeps, the time left until an hour before the activity ends, the player's record and rank.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/Limiteddup.h"
#include "zelgame/common/ModelCells.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/dup/view/dupView/LimitLadder.h"

namespace zel {
struct ItemEvent;
}

class DupLimitView : public View<layout::Limiteddup> {
public:
    using View::View;

    void active();
    void deactive() override;

    void refreshPanel();
    /// From 1; nothing when that page is drawn already.
    void refreshView(int page);
    void onJump();
    /// A boss of the shown page, from 1; 4 is the final boss.
    void onClickBoss(int slot);
    void onClickChest();
    void onFight();
    void onSweep();

    int getSelectedDupId() const { return _selectedDupId; }
    int getDrawnPage() const { return _drawnPage.value_or(0); }

private:
    using Slot = layout::Limiteddup::Panel::Ladder::WtOverlay::Slot;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onPageAdd(const zel::ItemEvent& event);
    void onScrolling();
    void onScrollEnded();
    /// The pager has come to rest on the page: it is drawn and the overlay fades in.
    void settleOnPage(int page);
    void turnPage(int step);
    void drawBoss(Slot slot, int dupId, bool isFinal);
    void drawChest(int dupId);
    void showSlotState(Slot slot, int dupId);
    void selectSlot(int slotNumber);
    void showFightButton(int dupId, bool isNextStage);
    /// The selection marks of the page's first three bosses go; those other than the kept one show passed or locked.
    void hideBossMarks(int page, int keptSlot);
    void lockFightWhileClearing();
    void showPaging();
    void onLoopActivityState();
    void showTimeLeft();
    void fadeOverlay(bool isIn);

    int shownPage() const;
    static bool isClearing();

    int _selectedDupId = 0;
    int _passIndex = 0;
    int _nextIndex = 0;
    std::optional<int> _drawnPage;
    bool _isDragging = false;
    ServerCountdown _clock{*this};
    /// Cleared by the repeat question's box for as long as the window object lives.
    bool _confirmRepeat = true;
    ModelCells _figures;
    LimitLadder _ladder;
};
