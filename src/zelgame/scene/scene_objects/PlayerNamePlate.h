// Keeps the name, guild, bars and badges above a player in step with its value object.
#pragma once

#include "platform/base/Owner.h"

class PlayerSo;

class PlayerNamePlate : public Owner {
public:
    explicit PlayerNamePlate(PlayerSo& so) : _so(so) {}

    /// Follows the value object from now on.
    void watch();

    void showNames();
    /// The fame title, the shield and the fly-up mark.
    void showBadges();
    void showBossOwnTag();
    void showConvoyRobTag();

private:
    void onNameChange();
    void onGuildInfoChange();
    void onShieldChange();
    void onFameTitleChange();
    void onFlyupChange();

    PlayerSo& _so;
};
