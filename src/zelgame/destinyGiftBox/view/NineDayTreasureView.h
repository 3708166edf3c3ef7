// The nine-day treasure: the ring that spreads out and keeps turning one place every few seconds while the player
// waits, gathers at a draw, and the success window with this draw's prizes.
#pragma once

#include <memory>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/DestinyGiftBoxSuper.h"
#include "platform/base/Owner.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/destinyGiftBox/view/RingCells.h"

namespace Event {
struct BagRefresh;
struct OnceAgainShop;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class NineDayTreasureView : public View<layout::DestinyGiftBoxSuper> {
public:
    static constexpr int BURST_EFFECT = 70117;
    static constexpr int FIRST_SUPER_EFFECT = 70179;
    static constexpr int SECOND_SUPER_EFFECT = 70180;
    static constexpr double SPREAD_TICK = 0.1;
    static constexpr double SPREAD_SECONDS = 0.2;
    static constexpr double TURN_SECONDS = 2.5;
    static constexpr double GATHER_SECONDS = 0.1;
    static constexpr double RESET_DELAY = 1.5;
    static constexpr double SUCCESS_DELAY = 0.5;

    using View::View;

    void active();
    void deactive() override;
    bool isTurning() const { return _isTurning; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void refreshPrices();
    void refreshRedDots();
    void refreshFragments();
    void spreadTick();
    void startTurning();
    void turnStep();
    void stopTurning();
    void countDownToEnd();
    void draw(int drawType);
    void openSuccess();
    void onReset();
    void onDrawAgain(const Event::OnceAgainShop& event);
    void onBagRefresh(const Event::BagRefresh& event);
    void onPreviewAdd(const zel::ItemEvent& event);
    void hidePreview();
    void setDrawsEnabled(bool enabled);

    std::unique_ptr<RingCells> _cells;
    bool _isTurning = false;
    int _turnStep = 1;
    int _spreadTicks = 0;
    int _drawType = 0;
    /// The reply count when the draw was sent: the success window waits for a later one.
    int _repliesAtDraw = -1;
    bool _isSuccessDue = false;
    TimerId _spreadTimer = 0;
    TimerId _turnTimer = 0;
    Owner _delays;
    ServerCountdown _remaining{*this};
};
