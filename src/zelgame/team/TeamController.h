// The controller of the player's team.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"

class TeamModel;

class TeamController : public Controller<TeamController, TeamModel> {
public:
    bool getSceneFollowState() const { return notYetBuilt(false); }
    bool isTeamer(const std::string& /*playerId*/) const { return notYetBuilt(false); }
    bool isHasTeam() const { return notYetBuilt(false); }
    void reqTeamFollowState(int /*state*/) { notYetBuilt(); }
    bool isSelfLeader() const { return notYetBuilt(false); }
    bool isFreedomTeam() const { return notYetBuilt(false); }
    bool isSelfFollowState() const { return notYetBuilt(false); }
    bool checkMemberFull() const { return notYetBuilt(false); }
    bool checkMemberOnLine() const { return notYetBuilt(false); }
    bool checkDistanceWithLeader() const { return notYetBuilt(false); }
    bool checkNeedCallMember() const { return notYetBuilt(false); }
    int getTeamMemberNum() const { return notYetBuilt(0); }
    void reqChangeTeamState(int /*state*/) { notYetBuilt(); }
    void reqTeamTevieMission(int /*mission*/) { notYetBuilt(); }
    void reqTeamConcentrate(int /*kind*/, int /*value*/, bool /*withMessages*/ = true) { notYetBuilt(); }
    void reqFlyToLeader(int /*mapId*/, engine::Vec2 /*point*/) { notYetBuilt(); }
    void openTeamUI() { notYetBuilt(); }
    void openTeamHallUI() { notYetBuilt(); }
    void reqTeamInvite(const std::string& /*playerId*/) { notYetBuilt(); }
    void reqTeamDelete(const std::string& /*playerId*/, int /*flag*/) { notYetBuilt(); }
    void reqTeamChangeleader(const std::string& /*playerId*/) { notYetBuilt(); }
    void checkChangeMapAsk(const Callback<>& proceed) {
        notYetBuilt();
        proceed();
    }
};
