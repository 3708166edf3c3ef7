// The player's membership: which guild, the rank the server reports, the own guild's record and its options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zelgame/guild/model/vo/GuildVo.h"

struct GuildOptionRecord;

class GuildMembership {
public:
    /// "0" for none.
    std::string guildId = "0";
    /// As the membership packet reports it; -1 before it has come.
    int guildJob = -1;
    int hasWelfare = 0;
    std::int64_t quitTime = 0;
    std::int64_t inviteTime = 0;
    /// "0" until the guild's record or a member's names the master.
    std::string masterId = "0";
    std::string masterName;
    std::int64_t contribution = 0;
    GuildVo selfGuildVo;
    bool autoReceiveHighPlayer = false;
    bool autoReceiveVipPlayer = false;
    bool isEnterMap = false;
    int renameResult = 0;
    bool _isRenameFree = false;
    // Kept when the player leaves the guild; cleared for the next account.
    bool reachKickMax = false;
    int kickLeftNum = 0;

    bool getHasGuild() const;
    const std::string& getMyGuildName() const { return selfGuildVo.name; }
    const GuildVo& getMyGuildInfo() const { return selfGuildVo; }
    int getMyGuildLevel() const { return selfGuildVo.level; }
    /// The master or a deputy.
    bool judgeSelfIsMaster() const;
    /// Whether the master the guild's record names is the main player.
    bool isSelfNamedMaster() const;
    bool getIsGetedWelfare() const { return hasWelfare == 1; }
    bool getIsRenameFree() const { return _isRenameFree; }

    void setGuildSettingOption(const std::vector<GuildOptionRecord>& options);
    void setKickLimitInfo(int reachMax, int leftNum);
    void setIsRenameFree(bool isFree) { _isRenameFree = isFree; }

protected:
    void resetMembership();
    void clearMembership();
};
