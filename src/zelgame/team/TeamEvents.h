// What the player's team reports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Event {

/// The players whose membership of the own team changed.
struct TeamerNumChange {
    std::vector<std::string> playerIds{};
};

/// A member's attribute, as the six attribute events carry it.
struct TeamerAttrChange {
    std::string playerId{};
    std::int64_t value = 0;
};
struct UpdateTeamerLevel : TeamerAttrChange {};
struct UpdateTeamerAvater : TeamerAttrChange {};
struct UpdateTeamerDress : TeamerAttrChange {};
struct UpdateTeamerVip : TeamerAttrChange {};
struct UpdateTeamerOnline : TeamerAttrChange {};
struct UpdateTeamerWing : TeamerAttrChange {};
/// A member's fight power, which the team window shows on his slot.
struct UpdateTeamerPower : TeamerAttrChange {};

/// A member left the team, the player included.
struct DeleteTeamMenber {
    std::string playerId{};
};
struct TeamLeaderChange {};
/// The members of the player's team changed.
struct UpdateTeamMember {};
struct UpdateMainUITeamMember {};
/// The team was dissolved or the player left it.
struct TeamDismiss {};
/// A hall list arrived.
struct TeamLitsUpdateRefresh {
    int mission = 0;
};
struct UpdateTeamMatchingState {};
/// Without an id: every member's follow state may have changed.
struct UpdateFollowState {
    std::optional<std::string> id{};
};
struct UpdateApplyRedShow {
    bool visible = false;
};
struct UpdateTeamApplyList {};
struct UpdateTeamTarget {};

/// For the HUD's team page: type 1 no team or no matching, type 2 matching the mission.
struct TeamPanelState {
    int type = 1;
    std::optional<int> mission{};
};
struct PanelState : TeamPanelState {};

}  // namespace Event
