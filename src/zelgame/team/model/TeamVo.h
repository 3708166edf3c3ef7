// One team of the team hall.
#pragma once

#include <cstdint>
#include <string>

struct TeamHallEntry;

struct TeamVo {
    std::int64_t id = 0;
    std::string leader_id{};
    std::string leader_name{};
    int leader_level = 0;
    int leader_avatar = 0;
    int leader_vip = 0;
    int mission = 0;
    int member_num = 0;
    int min_lv = 0;
    int max_lv = 0;
    std::string guildName{};
    int _teamState = 0;  // 1 while the team does the team task

    TeamVo& parseServerData(const TeamHallEntry& entry);
    bool isFull() const;
};
