// The constants of guilds.
#pragma once

#include "platform/base/NotYetBuilt.h"

namespace GuildDefine {

enum Position : int {
    GUILD_POSITION_MAST = 1,
    GUILD_POSITION_DEPUTYMAST,
    GUILD_POSITION_ELDERS,
    GUILD_POSITION_ELITE,
    GUILD_POSITION_NORMAL,
};

inline bool guildJoinViewRedDot() {
    return notYetBuilt(false);
}
inline bool guildMemberUIRedDot() {
    return notYetBuilt(false);
}
inline bool guildInfoUIRedDot() {
    return notYetBuilt(false);
}
inline bool guildAreaWarWelfareRedDot() {
    return notYetBuilt(false);
}

}  // namespace GuildDefine
