// The dungeon-end wheel: eight prizes round a pointer that the player spins once. It stops on the slot the server
// chose for this wheel, the prize flies to the bag, and the window closes by itself, at the latest when its count-down
// runs out.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Lottery.h"
#include "platform/base/Owner.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/lottery/model/WheelSpin.h"

class LotteryView : public View<layout::Lottery> {
public:
    static constexpr int ARRIVAL_EFFECT = 70135;
    static constexpr auto SLOT_SOUND = "ui_cj";
    static constexpr double FLIGHT_DELAY = 0.5;
    static constexpr double FLIGHT_SECONDS = 1;
    static constexpr double BLINK_SECONDS = 0.3;

    using View::View;

    void active();
    void deactive() override;
    /// Starts the wheel again from its first state, as a new prize list does.
    void show();
    const WheelSpin& spin() const { return _spin; }
    std::int64_t getSecondsLeft() const { return _countdown.getSecondsLeft(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void turnPointer(float degrees);
    void showPrizes();
    void startCountdown();
    void onTap();
    void onResult();
    void light(int slot);
    void endSpin();
    void flyPrize(int slot);

    WheelSpin _spin;
    bool _hasResult = false;
    int _litSlot = 0;
    CountedCountdown _countdown{*this};
    Owner _flight;
};
