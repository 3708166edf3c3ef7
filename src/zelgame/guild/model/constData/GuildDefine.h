// The vocabulary of guilds: the ranks, the flags behind the red dots, the sizes and colours, the guild window's tabs,
// and the red-dot tests that the guild's windows and the HUD ask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/friend/model/constData/FriendDefine.h"

namespace GuildDefine {

/// A smaller number is a higher rank; ranks 1 and 2 are the officers.
enum Position : int {
    GUILD_POSITION_MAST = 1,
    GUILD_POSITION_DEPUTYMAST,
    GUILD_POSITION_ELDERS,
    GUILD_POSITION_ELITE,
    GUILD_POSITION_NORMAL,
};

constexpr bool isPosition(int rank) {
    return rank >= GUILD_POSITION_MAST && rank <= GUILD_POSITION_NORMAL;
}

/// The title of a rank; empty for a number outside 1 to 5.
std::string GuildPositionName(int rank);

/// The guild's red-dot reasons. A flag that was never set reads 0.
enum GuildFlag : int {
    GUILD_FLAG_REWARD = 1,
    GUILD_FLAG_REQUEST_LIST = 2,
    GUILD_FLAG_SKILL = 3,
    GUILD_FLAG_MINE = 4,
    GUILD_FLAG_WAR = 5,
    GUILD_FLAG_CONVOY = 6,
    GUILD_DUPLICATE = 7,
    GUILD_FLAG_IMPEACH = 8,
    GUILD_WAREHOUSE = 9,
};

constexpr int GUILD_LIST_PAGENUM = 20;
constexpr int GUILD_WAREHOUSE_PAGENUM = 140;
constexpr int GuildBulletinMaxNumber = 60;
constexpr int GuildNameMaxNumber = 6;
constexpr int GuildLogShowMaxNumber = 14;
/// The warehouse's full mark: the fill count at which the full tag shows.
int GUILD_WAREHOUSE_MAXNUM();

// Markup colours of the warehouse log's names.
inline constexpr const char* MyColor = "#006cff";
inline constexpr const char* OtherColor = "#cc9c2e";

/// The player's own row in member lists and rankings, and the own guild in the guild list.
inline constexpr auto GuildMemberMaster = engine::Color::rgb(0x00, 0x6c, 0xff);
inline constexpr auto GuildMemberOnLine = engine::Color::rgb(0x6b, 0x48, 0x3b);
/// Offline members, and the ranks that the duty window cannot give.
inline constexpr auto GuildMemberOutLine = engine::Color::rgb(0x70, 0x70, 0x70);
inline constexpr auto GuildMemberCommon = engine::Color::rgb(0x6d, 0x4f, 0x44);

/// A fight above a hundred million in "亿" with at most one decimal, cut, not rounded; else the plain number.
std::string shortFightText(std::int64_t fight);

/// The guild window's pages: info, members, the guild list.
TabList TAB_LIST();

/// The guild buttons of a member's menu, for a viewer of `viewerRank` (-1 without the own member record): kick and
/// appoint on members of a greater rank number, and the hand-over for the master.
std::vector<PlayerBtnFunction> guildMenuButtons(int viewerRank, int memberRank);
/// The menu of one met in a guild window who is no member: no guild action reaches him.
std::vector<PlayerBtnFunction> outsiderMenuButtons(const std::string& playerId);
/// The whole menu of a guild mate: see info, chat, team, friend, then the guild buttons.
std::vector<PlayerBtnFunction> guildMateMenuButtons(const std::string& playerId, int memberRank);

bool guildInfoUIRedDot();
bool guildMemberUIRedDot();
bool guildAreaWarWelfareRedDot();
bool guildJoinViewRedDot();
bool guildListUIRedDot();
bool guildWareHouseRedDot();

/// Marks the warehouse as looked at today.
void changeGuildWarehouseCheckTime();

}  // namespace GuildDefine
