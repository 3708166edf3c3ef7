// An application to join the player's guild, as its officers see it.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"

struct GuildApplyRecord;

class GuildApplyVo : public BaseModel {
public:
    std::string playerId = "0";
    std::string playerName;
    std::int64_t playerFight = 0;
    int playerLevel = 0;
    /// The server time of the application.
    std::int64_t applyTime = 0;
    int playerVip = 0;

    GuildApplyVo& parseServerData(const GuildApplyRecord& record);
};
