#include "core/mvc/ModuleRow.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamFollowing.h"
#include "zelgame/team/topics/TeamGathering.h"
#include "zelgame/team/topics/TeamMapGate.h"
#include "zelgame/team/topics/TeamMenu.h"
#include "zelgame/team/topics/TeamPackets.h"
#include "zelgame/team/topics/TeamRequests.h"

void defineTeamModule(ModuleRow& row) {
    row.controller<TeamController, TeamRequests, TeamPackets, TeamFollowing, TeamGathering, TeamMapGate, TeamMenu>()
        .protocol<TeamProtocol>();
}
