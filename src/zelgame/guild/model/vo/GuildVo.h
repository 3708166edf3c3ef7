// A guild: a row of the guild list, or the player's own guild.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"

struct GuildRecord;

class GuildVo : public BaseModel {
public:
    static constexpr const char* DEFAULT_AVATAR = "1001";

    std::string id = "0";
    std::string name;
    int level = 0;
    int memberNum = 0;
    std::int64_t fight = 0;
    std::string masterId = "0";
    std::string masterName;
    int masterVipLv = 0;
    int masterPfLv = 0;
    std::string masterAvatar = DEFAULT_AVATAR;
    int masterLv = 50;
    std::int64_t fund = 0;
    int rank = 0;
    std::string bulletin;
    /// Only in the own guild's record.
    std::int64_t contribution = 0;

    GuildVo& parseServerData(const GuildRecord& record);
    /// An empty bulletin reads as the default one.
    void setBulletin(const std::string& text);
};
