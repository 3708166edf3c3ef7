// The destiny gift box: the ring that flies out when the window opens and gathers before each draw, the prices, the
// fragments, the time left, and the progress toward the super award with its flights when a draw has added to it.
#pragma once

#include <memory>

#include "core/Audio.h"
#include "core/Timer.h"
#include "layout/DestinyGiftBox.h"
#include "platform/base/Owner.h"
#include "zelgame/common/BarFlight.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/destinyGiftBox/view/RingCells.h"

namespace zel {
struct ItemEvent;
}  // namespace zel
namespace Event {
struct OnceAgainShop;
struct SetDestinyBoxBtnState;
}  // namespace Event

class DestinyGiftView : public UnFullScreenViewMaster<layout::DestinyGiftBox> {
public:
    static constexpr int BURST_EFFECT = 70117;
    static constexpr double FLY_OUT_TICK = 0.1;
    static constexpr double FLY_OUT_SECONDS = 0.2;
    static constexpr double RED_DOT_DELAY = 1.2;
    static constexpr int FLIGHT_ICONS = 3;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshPrices();
    void refreshFragments();
    void refreshDrawRedDots();
    void refreshBar(bool isForced);
    void refreshTitle();
    void startFlyOut();
    void flyOutTick();
    void countDownToEnd();
    void draw(int drawType);
    void startGather();
    void onLock(const Event::SetDestinyBoxBtnState& event);
    void onDrawAgain(const Event::OnceAgainShop& event);
    void onReset();
    void flyToBar();
    void burstToTitle();
    void showPreview();
    void onPreviewAdd(const zel::ItemEvent& event);
    void hidePreview();

    std::unique_ptr<RingCells> _cells;
    int _flyOutTicks = 0;
    TimerId _flyOutTimer = 0;
    Audio::Handle _drawSound{};
    BarFlight _flight;
    Owner _steps;
    ServerCountdown _remaining{*this};
};
