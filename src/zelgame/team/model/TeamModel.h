// The state of the player's team.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/team/model/TeamMemberVo.h"

class TeamModel : public BaseModel {
public:
    std::vector<TeamMemberVo> getSelfTeamMemberList() const { return notYetBuilt(std::vector<TeamMemberVo>()); }
    bool isRingTeam() const { return notYetBuilt(false); }
    std::int64_t getSelfTeamID() const { return notYetBuilt(0); }
    Ptr<const TeamMemberVo> getLeader() const { return notYetBuilt(nullptr); }
};
