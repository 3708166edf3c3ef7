// The controller of the player's guild.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class GuildModel;

class GuildController : public Controller<GuildController, GuildModel> {
public:
    void openEnterBossView(bool /*withArrow*/ = false) { notYetBuilt(); }
    void openGuildDonateView(bool /*withArrow*/ = false) { notYetBuilt(); }
    void openGuildBoxView() { notYetBuilt(); }
};
