// The controller of the player's team.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class TeamModel;

class TeamController : public Controller<TeamController, TeamModel> {
public:
    bool getSceneFollowState() const { return notYetBuilt(false); }
    bool isTeamer(const std::string& /*playerId*/) const { return notYetBuilt(false); }
    bool isHasTeam() const { return notYetBuilt(false); }
    void reqTeamFollowState(int /*state*/) { notYetBuilt(); }
};
