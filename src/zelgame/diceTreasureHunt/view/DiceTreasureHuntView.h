// The dice board's controls: the free throws or a paid throw's cost, the exchange items with the auto-buy choice,
// the award log, the shop, the rules and the way out. It checks whether a throw may be made, sends it, and plays
// the dice whose face starts the board's walk.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TreasureHuntMain.h"

namespace Event {
struct BagRefresh;
}  // namespace Event

class DiceTreasureHuntView : public View<layout::TreasureHuntMain> {
public:
    static constexpr int DiceEffect = 70238;

    using View::View;

    void active();
    void deactive() override;
    /// The throw conditions in their order; true when the throw was sent.
    bool onDice();
    bool isDiceEnabled() const;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshAll();
    void refreshFree();
    void refreshCost();
    void refreshItemCount();
    void refreshShopRedDot();
    void refreshRecord();
    void openResetWhenAtTheEnd();
    void playDice();
    void setDiceEnabled(bool enabled);
    void onBagRefresh(const Event::BagRefresh& change);
    void onAutoBuy();

    bool _isAutoBuyHuntItem = false;
    bool _isDicePlaying = false;
};
