// Member entries and team reports for the team's tests: the player is 1001 at (1400, 900) on map 101.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/TeamProtocol.h"
#include "zelgame/global/MainPlayData.h"

namespace teamTesting {

inline const std::string SELF = "1001";
constexpr int OWN_MAP = 101;

/// The player's own entry carries his name, and 2 that of the player whom the world's tests show beside him.
inline std::string memberName(const std::string& id) {
    static const std::map<std::string, std::string> NAMES{
        {"2", "苏晚晴"},  {"3", "柳如烟"},  {"7", "叶孤城"},  {"8", "温如玉"},  {"9", "林听雨"}, {"10", "沈清秋"},
        {"11", "陆听风"}, {"12", "萧临渊"}, {"13", "楚青衣"}, {"14", "白露凝"}, {"15", "顾长歌"}};
    if (id == SELF) return MainPlayData::get().playerName;
    const auto found = NAMES.find(id);
    return found != NAMES.end() ? found->second : "侠客" + id;
}

/// The women among them wear the women's look of the same dress.
inline bool isWoman(const std::string& id) {
    return id == "2" || id == "3" || id == "9";
}

inline TeamMemberEntry member(const std::string& id, int position, std::int64_t joined, int online = 1, int state = 0) {
    const bool woman = isWoman(id);
    return {.id = id,
            .name = memberName(id),
            .level = 30,
            .hp = 500,
            .hp_max = 1000,
            .avatar_id = woman ? 2001 : 1001,
            .dress_id = woman ? 12000 : 11000,
            .sex = woman ? 2 : 1,
            .position = position,
            .is_online = online,
            .state = state,
            .enter_time = joined,
            .map_id = OWN_MAP,
            .pos_x = 1400,
            .pos_y = 900,
            .fight = 8800};
}

inline TeamMemberEntry at(TeamMemberEntry entry, int mapId, int x, int y) {
    entry.map_id = mapId;
    entry.pos_x = x;
    entry.pos_y = y;
    return entry;
}

inline SC_TEAM_INFO report(std::vector<TeamMemberEntry> members, int target = 1, std::int64_t teamId = 77) {
    return {.team = {.id = teamId, .mission = target, .min_lv = 10, .max_lv = 200}, .members = std::move(members)};
}

}  // namespace teamTesting
