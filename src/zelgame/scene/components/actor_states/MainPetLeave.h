// The fighting pet does not fly with its master.
#pragma once

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "zelgame/scene/SceneControlEvents.h"

inline void hideMainPetSoon(const Owner& owner) {
    constexpr double DELAY = 0.1;
    game().timerManager().delayToTime({owner, [] { fireGlobalEvent(Event::MainPetHideEffect{}); }}, DELAY);
}
