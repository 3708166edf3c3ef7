// The potions and buffs of the player and of its pet, and the guild's buff.
#pragma once

#include "layout/Hudtopleft.h"
#include "zelgame/hud/view/HudPart.h"

class StatusBuffs : public HudPart {
public:
    explicit StatusBuffs(const layout::Hudtopleft::ConPanel& ui);

    void refresh();

private:
    void refreshPlayerPotion();
    void refreshPetPotion();
    void refreshPlayerBuffs();
    void refreshPetBuffs();
    void refreshGuildBuff();

    const layout::Hudtopleft::ConPanel& _ui;
    float _buffListX;
};
