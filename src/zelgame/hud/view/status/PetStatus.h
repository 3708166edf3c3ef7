// The fighting pet's head, health and state under the player's.
#pragma once

#include <string>

#include "layout/Hudtopleft.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/hud/view/HudPart.h"

class PetInfoVo;

namespace Event {
struct MainPetDataUpdate;
}

class PetStatus : public HudPart {
public:
    using Panel = layout::Hudtopleft::ConPanel::GirlsPanel;

    explicit PetStatus(const Panel& ui);

    void refreshPet();

private:
    void onPetDataUpdate(const Event::MainPetDataUpdate& event);
    void showScenePet();
    void showRosterPet(const PetInfoVo& pet);
    void refreshHp();

    void showDead();
    void showHoldingOn();
    void showFighting();
    /// Greys the head; the empty text takes both away.
    void showAbsence(const std::string& state);
    void endRevive();

    const Panel& _ui;
    bool _isHoldingOn = false;
    CountedCountdown _revive{*this};
};
