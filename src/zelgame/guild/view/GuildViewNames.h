// The names of the guild's windows, for the calls that need no window's header.
#pragma once

namespace GuildViewNames {

inline constexpr const char* FRAME = "GuildView";
inline constexpr const char* NOT_JOINED = "GuildNotJoinView";
inline constexpr const char* KICK_MASTER = "GuildKickMasterView";
inline constexpr const char* CHANGE_DUTY = "ChangeGuildDutyView";

}  // namespace GuildViewNames
