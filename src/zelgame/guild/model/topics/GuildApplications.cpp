/*
 * Replaces the application lists from received records and removes lapsed ones by age.
 */
#include "zelgame/guild/model/topics/GuildApplications.h"

#include <algorithm>

#include "protocol/GuildProtocol.h"

void GuildApplications::setApplyMyGuild(const std::vector<GuildApplyVo>& applies) {
    applyMyGuildList = applies;
    std::ranges::stable_sort(applyMyGuildList, {}, &GuildApplyVo::applyTime);
}

void GuildApplications::dropLapsedApplies(std::int64_t now) {
    // At an age of exactly 3600 an application goes; at 3599 it stays.
    std::erase_if(applyMyGuildList,
                  [now](const GuildApplyVo& apply) { return now - apply.applyTime >= APPLY_LIFETIME; });
}

std::string GuildApplications::setMyApplies(const std::vector<PlayerApplyRecord>& applies) {
    selfApplyDic.clear();
    // If a guild occurs twice, the later record's time wins.
    for (const PlayerApplyRecord& apply : applies) selfApplyDic[apply.guild_id] = apply.apply_time;
    return applies.empty() ? "0" : applies.front().guild_id;
}
