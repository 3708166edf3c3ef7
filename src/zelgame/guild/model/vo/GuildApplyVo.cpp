/*
 * Copies an application packet field by field into the record and returns the object itself, so
 * calls can be chained.
 */
#include "zelgame/guild/model/vo/GuildApplyVo.h"

#include "protocol/GuildProtocol.h"

GuildApplyVo& GuildApplyVo::parseServerData(const GuildApplyRecord& record) {
    playerId = record.player_id;
    playerName = record.player_name;
    playerFight = record.player_fight;
    playerLevel = record.player_level;
    applyTime = record.apply_time;
    playerVip = record.vip_level;
    return *this;
}
