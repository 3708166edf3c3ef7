/*
 * Fills a member from its server record and defines the order in which the member list is shown.
 */
#include "zelgame/guild/model/vo/GuildMemberVo.h"

#include <tuple>

#include "protocol/GuildProtocol.h"

GuildMemberVo& GuildMemberVo::parseServerData(const GuildMemberRecord& record) {
    playerId = record.player_id;
    playerName = record.player_name;
    playerAvatar = record.player_avatar;
    playerSex = record.player_sex;
    playerJob = record.player_job;
    playerLevel = record.player_level;
    playerVipLv = record.player_vip_lv;
    playerPfLv = record.player_pf_lv;
    playerFight = record.player_fight;
    donateContribution = record.donate_contribution;
    donateFund = record.donate_fund;
    guildJob = record.guild_job;
    onlineState = record.online_state;
    offlineTime = record.offline_time;
    dailyContribution = record.daily_contribution;
    teamId = record.team_id;
    return *this;
}

// Negated keys sort from large to small: online 1 becomes -1 and comes before 0. `guildJob` is not
// negated, so rank 1 precedes rank 5. Members equal on all four keys compare false both ways.
bool isListedBefore(const GuildMemberVo& a, const GuildMemberVo& b) {
    // Each key is a plain number, so the tuple is a strict weak order.
    return std::tuple(-a.onlineState, a.guildJob, -a.donateContribution, -a.playerFight) <
           std::tuple(-b.onlineState, b.guildJob, -b.donateContribution, -b.playerFight);
}
