// A member of the player's own guild. It is only ever built from a server record.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"

struct GuildMemberRecord;

class GuildMemberVo : public BaseModel {
public:
    std::string playerId = "0";
    std::string playerName;
    int playerAvatar = 0;
    int playerSex = 0;
    /// The character's class, not the guild rank.
    int playerJob = 0;
    int playerLevel = 0;
    int playerVipLv = 0;
    int playerPfLv = 0;
    std::int64_t playerFight = 0;
    std::int64_t donateContribution = 0;
    std::int64_t donateFund = 0;
    /// The rank, a `GuildDefine::Position`; the server may send one outside 1 to 5.
    int guildJob = 0;
    int onlineState = 0;
    std::int64_t offlineTime = 0;
    std::int64_t dailyContribution = 0;
    int teamId = 0;

    GuildMemberVo& parseServerData(const GuildMemberRecord& record);

    bool isOnline() const { return onlineState == 1; }
    int getLevel() const { return playerLevel; }
    bool hasTeam() const { return teamId != 0; }
};

/// Online first, then the higher rank, the larger contribution and the larger fight.
bool isListedBefore(const GuildMemberVo& a, const GuildMemberVo& b);
