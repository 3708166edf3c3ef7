/*
 * Turns one hall entry from the server into the record the hall works with, and tells whether that
 * team has room left.
 */
#include "zelgame/team/model/TeamVo.h"

#include "core/utils/Common.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/team/TeamDefine.h"

TeamVo& TeamVo::parseServerData(const TeamHallEntry& entry) {
    id = entry.id;
    leader_id = entry.leader_id;
    leader_name = Common::stripServerName(entry.leader_name);
    leader_level = entry.leader_level;
    leader_avatar = entry.leader_avatar;
    leader_vip = entry.leader_vip;
    mission = entry.mission;
    member_num = entry.member_num;
    min_lv = entry.min_lv;
    max_lv = entry.max_lv;
    guildName = entry.guild_name;
    _teamState = entry.task_state;
    return *this;
}

// Uses at least, not equal, so a count above the limit is full too.
bool TeamVo::isFull() const {
    return member_num >= TeamDefine::MAX_MEMBER;
}
