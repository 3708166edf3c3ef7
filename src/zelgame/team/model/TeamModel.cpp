/*
 * Holds the model's methods that do more than forward: passing attribute changes to a member,
 * clearing all state, and comparing the target and follow state with the team's constants.
 */
#include "zelgame/team/model/TeamModel.h"

#include "core/base/EventBus.h"
#include "platform/base/Log.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"

void TeamModel::UpdateTeamerAttr(const std::string& playerId, const std::vector<TeamAttrEntry>& changes) {
    const auto member = team.getSelfTeamMember(playerId);
    if (!member) return log_warn("attributes of {}, who is not in the team", playerId);
    member->UpdateTeamerAttr(changes);
}

void TeamModel::clearData() {
    // Copied before the reset, which drops the members. The event goes out last, so its listeners
    // already find the model empty.
    const std::vector<std::string> formerIds = team.memberIds();
    team = {};
    applicants = {};
    pending = {};
    hall.reset();
    if (!formerIds.empty()) fireGlobalEvent(Event::TeamerNumChange{formerIds});
}

bool TeamModel::isRingTeam() const {
    return getTeamTarget() == TeamDefine::ManyRing;
}

bool TeamModel::isFreedomTeam() const {
    return getTeamTarget() == TeamDefine::Free;
}

bool TeamModel::isSelfFollowState() const {
    return getTeamFollow() == TeamDefine::follow;
}
