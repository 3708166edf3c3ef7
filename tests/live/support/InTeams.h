// The ground of the team tests: the player at level 40 over real sockets among the server's bots, and the team as
// his client and the server hold it.
#pragma once

#include <chrono>
#include <string>

#include "devserver/topics/team/Teams.h"
#include "live/support/Playing.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

class InTeams : public AgainstServer {
protected:
    explicit InTeams(int bots) : AgainstServer(Link::Sockets, {.bots = bots}) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        advance(std::chrono::seconds(1));
    }

    static TeamModel& store() { return TeamController::getModel(); }
    static TeamController& team() { return TeamController::get(); }
    static const std::string& self() { return MainPlayData::get().playerId; }
    dev::Teams& teams() { return server.topic<dev::Teams>(); }
    /// The least level of a ring team's players, that of the ring task.
    static int ringLevel() { return dev::ServerTeam::leastLevelOf(TeamDefine::ManyRing); }
};
