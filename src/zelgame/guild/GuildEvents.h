// The events of the player's guild.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "zelgame/guild/model/vo/GuildMemberVo.h"

namespace Event {

/// The player has joined a guild, or left it.
struct GuildIdChange {};
/// The own guild's record or the player's own member record was replaced, or the player left.
struct SelfGuildInfoChange {};
struct QuitGuild {};
/// A flag changed (the flag given), or something else behind the guild's dots did (none given).
struct GuildFlagValueChange {
    std::optional<int> flagType{};
};
struct GuildListChange {
    int curPage = 0;
    int maxPage = 0;
};
struct GuildMemberAdd {
    GuildMemberVo data;
};
/// A member was replaced or removed.
struct GuildMemberUpdate {};
struct GuildMasterChange {};
struct GuildApplyMyguildUpdate {};
struct GuildMyGuildApplyUpdate {
    /// The first of the player's applications, "0" for none.
    std::string guildID = "0";
};
struct GuildImpeachInfoUpdate {};
struct GuildReName {};

struct GuildWareHouseChange {
    int curPage = 0;
    int maxPage = 0;
};
struct GuildWareHouseApplyListChange {};
struct GuildWareHouseMyApplyChange {};
struct GuildWareHouseLogListChange {};
struct GuildWareHouseCapacityChange {};
struct GuildWareHouseCheckTimeChange {};

struct GuildPlayerBoxStateChange {};
struct GuildPlayerBoxPromt {};
struct GuildPlayerBoxGet {};
struct GuildPlayerBoxAdd {};
struct GuildHelpingBoxListUpdate {};
struct GuildHelpedBoxListUpdate {};
struct GuildBoxHelpReply {};

struct GuildBossInfoChange {};
struct GuildBossStateChange {};
struct GuildBossHurtListChange {};
struct GuildBossBuffChange {};
struct GuildFireChange {};
/// A feeding was accepted: the experience it added.
struct GuildBossFeedSuccess {
    std::int64_t exp = 0;
};
struct GuildBossFeedRankChange {};
struct GuildTokenDonateChange {};

struct ShowGuildInvite {
    std::string invite_name{};
    /// The invitation's id.
    std::string id{};
    std::string guild_id{};
    std::int64_t fight = 0;
    int rank = 0;
    std::string guild_name{};
};

}  // namespace Event
