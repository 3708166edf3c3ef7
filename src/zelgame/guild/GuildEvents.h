// The events of the player's guild.
#pragma once

#include <cstdint>
#include <string>

namespace Event {

struct SelfGuildInfoChange {};
/// The player has joined a guild, or left it.
struct GuildIdChange {};

struct GuildFlagValueChange {};
struct GuildWareHouseCapacityChange {};
struct ShowGuildInvite {
    std::string invite_name{};
    std::string guild_id{};
    /// The inviting player.
    std::string id{};
    std::int64_t fight = 0;
    int rank = 0;
    std::string guild_name{};
};

}  // namespace Event
