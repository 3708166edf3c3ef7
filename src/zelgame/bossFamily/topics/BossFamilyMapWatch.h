// The boss family's watch over the maps: arriving on a floor runs what the entry asked for, forces the fight mode and
// hides the HUD's activity buttons; while there, the monsters in view are kept and the player is warned once a
// second of attacks that earn nothing.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "zelgame/tip/topics/ToldMessage.h"

class BossFamilyModel;

namespace Event {
struct MapChange;
}

class BossFamilyMapWatch : public Topic<BossFamilyMapWatch, BossFamilyModel> {
public:
    void gameStartCallback() override;
    void disconnect() override { stopCheck(); }
    void backLogin() override;

    bool isChecking() const { return _localTimer != 0; }

private:
    void addAllGlobalEventHandler() override;
    void watchMonsters();
    void onMapChange(const Event::MapChange& change);
    void onMapChangeEnd();
    void checkPerSecond();
    void stopCheck();

    TimerId _localTimer = 0;
    TimerId _delayIndex = 0;
    bool _watchesMonsters = false;
    /// The warning that no stamina is left, which a purchase made while it shows makes untrue.
    ToldMessage _toldNoStamina;
};
