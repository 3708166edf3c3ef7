/*
 * Decides a slot's look by the first case that fits, in the order self, offline, out of view, in
 * view, so an offline member is never also marked as far away.
 */
#include "zelgame/team/model/TeamSlotRules.h"

#include "zelgame/team/model/TeamMemberVo.h"

namespace TeamSlotRules {

TeamSlotLook lookOf(const TeamMemberVo& member, bool viewerLeads, bool viewerFollows, bool isInView) {
    if (member.isSelf()) return {.follow = viewerFollows && !viewerLeads};
    if (!member.isOnline()) return {.touchable = true, .mask = true, .offline = true, .kick = viewerLeads};
    if (!isInView) return {.touchable = true, .mask = true, .faraway = true, .kick = viewerLeads};
    // The leader's record always says following, so a viewer who does not lead gets no follow mark
    // on the leader's slot.
    const bool shownFollowing = member.isFollowState() && (viewerLeads || !member.isLeader());
    return {.touchable = true, .follow = shownFollowing};
}

}  // namespace TeamSlotRules
