// Before a fight of the pet dungeon, the awakening dungeon or the pet boss: the player's chosen formation of that kind
// against the stage's enemy, a warning when the enemy counters it, and the ways to change it before fighting.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetArrayprewar.h"

class PetDungeonPrewarView : public View<layout::PetArrayprewar> {
public:
    using View::View;

    /// A PetConst::FormationType, and the stage for the awakening dungeon.
    void active(int formationType, int stageId = 0);
    /// The fight, after the offer of a better line-up.
    void fight();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawEnemy();
    void drawMine();
    void drawCounter();
    void toggleChooser();
    void chooseFormation(int id);
    bool refusesFight() const;
    void startFight();

    int _formationType = 0;
    int _stageId = 0;
    int _enemyFormation = 1;
};
