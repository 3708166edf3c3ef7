// The controller of the player's guild.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class GuildModel;

class GuildController : public Controller<GuildController, GuildModel> {
public:
    void openEnterBossView(bool /*withArrow*/ = false) { notYetBuilt(); }
    void openGuildDonateView(bool /*withArrow*/ = false) { notYetBuilt(); }
    void openGuildBoxView() { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void sendBoxList() { notYetBuilt(); }
    void sendAgreeGuildInvite(const std::string& /*guildId*/, const std::string& /*inviterId*/) { notYetBuilt(); }
};
