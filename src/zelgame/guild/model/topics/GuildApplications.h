// Applications both ways: those to the own guild, which its officers see, and the player's own.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zelgame/guild/model/vo/GuildApplyVo.h"

struct PlayerApplyRecord;

class GuildApplications {
public:
    /// An application this old has lapsed.
    static constexpr std::int64_t APPLY_LIFETIME = 3600;

    /// Oldest first.
    std::vector<GuildApplyVo> applyMyGuildList;
    /// The player's own applications: guild id to the time it was made.
    std::map<std::string, std::int64_t> selfApplyDic;

    bool hasAppliedTo(const std::string& guildId) const { return selfApplyDic.contains(guildId); }

protected:
    void setApplyMyGuild(const std::vector<GuildApplyVo>& applies);
    /// Drops the lapsed ones; an application from the future stays.
    void dropLapsedApplies(std::int64_t now);
    /// The first record's guild, "0" for none.
    std::string setMyApplies(const std::vector<PlayerApplyRecord>& applies);
    void resetApplications() { *this = GuildApplications(); }
};
