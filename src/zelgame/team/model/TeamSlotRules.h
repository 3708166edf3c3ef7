// What a member's slot of the team windows shows, from the member, the viewer and whether the member is in view.
#pragma once

struct TeamMemberVo;

struct TeamSlotLook {
    bool touchable = false;
    bool mask = false;
    bool offline = false;
    bool faraway = false;
    bool follow = false;
    bool kick = false;

    bool operator==(const TeamSlotLook&) const = default;
};

namespace TeamSlotRules {

/// `viewerLeads`: the player leads the team; `isInView`: the member's figure is in the player's scene.
TeamSlotLook lookOf(const TeamMemberVo& member, bool viewerLeads, bool viewerFollows, bool isInView);

}  // namespace TeamSlotRules
