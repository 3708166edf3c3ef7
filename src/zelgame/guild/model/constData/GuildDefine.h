// The constants of guilds.
#pragma once

namespace GuildDefine {

enum Position : int {
    GUILD_POSITION_MAST = 1,
    GUILD_POSITION_DEPUTYMAST,
    GUILD_POSITION_ELDERS,
    GUILD_POSITION_ELITE,
    GUILD_POSITION_NORMAL,
};

}  // namespace GuildDefine
