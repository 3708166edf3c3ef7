/*
 * Answers questions about the player's membership and applies option and kick-limit updates.
 * Deputies pass the rank test, while `isSelfNamedMaster` compares ids instead, so the two can
 * differ.
 */
#include "zelgame/guild/model/topics/GuildMembership.h"

#include "platform/base/Numbers.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

namespace {

constexpr int OPTION_AUTO_ACCEPT = 1;
constexpr int OPTION_AUTO_ACCEPT_VIP = 2;

}  // namespace

bool GuildMembership::getHasGuild() const {
    return guildId != "0";
}

bool GuildMembership::judgeSelfIsMaster() const {
    return guildJob == GuildDefine::GUILD_POSITION_MAST || guildJob == GuildDefine::GUILD_POSITION_DEPUTYMAST;
}

bool GuildMembership::isSelfNamedMaster() const {
    return getHasGuild() && masterId == MainPlayData::get().getPlayerId();
}

// An option type not in the list keeps its earlier value, other types are ignored, and a repeated
// type takes its last value. Only the value 1 switches an option on.
void GuildMembership::setGuildSettingOption(const std::vector<GuildOptionRecord>& options) {
    for (const GuildOptionRecord& option : options) {
        if (option.type == OPTION_AUTO_ACCEPT) autoReceiveHighPlayer = option.value == 1;
        if (option.type == OPTION_AUTO_ACCEPT_VIP) autoReceiveVipPlayer = option.value == 1;
    }
}

void GuildMembership::setKickLimitInfo(int reachMax, int leftNum) {
    reachKickMax = reachMax == 1;
    kickLeftNum = leftNum;
}

void GuildMembership::resetMembership() {
    // Both limits are copied out first, because the assignment below overwrites the whole object.
    const bool keptReachMax = reachKickMax;
    const int keptLeft = kickLeftNum;
    *this = GuildMembership();
    reachKickMax = keptReachMax;
    kickLeftNum = keptLeft;
}

void GuildMembership::clearMembership() {
    *this = GuildMembership();
}
