// The window of a dead player: who killed it, and the ways to come back.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/DeathPanel.h"
#include "zelgame/common/CountedCountdown.h"

class ReliveView : public View<layout::DeathPanel> {
public:
    using View::View;

    /// Nobody can revive before `freeReliveTime`, a server time.
    void active(const std::string& killerName = {}, int deadType = 0, std::int64_t freeReliveTime = 0);
    void deactive() override { _countdown.stop(); }

private:
    void bindAllEvents() override;
    void showKiller(const std::string& name, int deadType);
    /// The revive-here button by the map: the war's middle point, grey while the totem is not held.
    void showHereButton();
    void showMapRules();
    void startCountdown(std::int64_t seconds, bool isWaiting);
    void showCountdown(std::int64_t secondsLeft);
    void reliveAtBirthPoint();
    void onReliveHere();
    void relive(int reliveType);

    /// For the right to revive; after that, the countdown is to the revival at the birth point.
    bool _isWaiting = false;
    CountedCountdown _countdown{*this};
};
