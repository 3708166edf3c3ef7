// What the player's team reports.
#pragma once

#include <string>
#include <vector>

namespace Event {

struct TeamerNumChange {
    std::vector<std::string> playerIds{};
};
struct DeleteTeamMenber {
    std::string playerId{};
};
struct TeamLeaderChange {};
/// The members of the player's team changed.
struct UpdateTeamMember {};
struct TeamDismiss {};

}  // namespace Event
