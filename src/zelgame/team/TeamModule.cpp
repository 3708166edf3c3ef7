/*
 * Registers the team module: the controller with its topics, the protocol, and the views with
 * their window styles. Views that the controller opens by type have their options set here.
 */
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
#include "zelgame/team/view/TeamApplyUI.h"
#include "zelgame/team/view/TeamContentUI.h"
#include "zelgame/team/view/TeamFramUI.h"
#include "zelgame/team/view/TeamInviteUI.h"
#include "zelgame/team/view/TeamTargetUI.h"
#include "zelgame/team/view/TeamUI.h"

void defineTeamModule(ModuleRow& row) {
    row.controller<TeamController, TeamRequests, TeamPackets, TeamFollowing, TeamGathering, TeamMapGate, TeamMenu>()
        .protocol<TeamProtocol>();
    row.view<TeamUI>({.style = UIDefine::MODAL});
    row.view<TeamFramUI>({.style = UIDefine::MODAL});
    // Takes the default options, while the five windows around it are modal.
    row.view<TeamContentUI>();
    row.view<TeamTargetUI>({.style = UIDefine::MODAL});
    row.view<TeamApplyUI>({.style = UIDefine::MODAL});
    row.view<TeamInviteUI>({.style = UIDefine::MODAL});
}
