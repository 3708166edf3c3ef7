// The events of the player's guild.
#pragma once

namespace Event {

struct SelfGuildInfoChange {};
/// The player has joined a guild, or left it.
struct GuildIdChange {};

}  // namespace Event
