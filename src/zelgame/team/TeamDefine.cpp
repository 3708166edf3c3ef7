/*
 * Looks up the fixed facts of teams: hall tabs, target names and descriptions, and follow
 * distances. Descriptions come from `team_cfg` on each call, the rest from constants and text ids,
 * and unknown input yields a default instead of a failure.
 */
#include "zelgame/team/TeamDefine.h"

#include <algorithm>
#include <iterator>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/team_cfg.h"
#include "texts/common.h"
#include "texts/team.h"

namespace TeamDefine {
namespace {

template <std::size_t N>
int byFollowIndex(const int (&list)[N], int followIndex) {
    // Follow indexes count from 1. Values below 1 are caught before the conversion to an unsigned
    // type, where a negative one would turn huge and clamp to the last entry. With {100, 200},
    // index 0 or 1 gives 100, and index 2 or 5 gives 200.
    return list[std::clamp<std::size_t>(followIndex < 1 ? 0 : followIndex - 1, 0, N - 1)];
}

}  // namespace

const std::vector<TeamTab>& TabList() {
    static const std::vector<TeamTab> tabs{{"All", text::WordAll}, {"LOOK", text::RingTeamTab}};
    return tabs;
}

int tabIdOf(const std::string& pageName) {
    if (pageName == "LOOK") return TabID::LOOK;
    if (pageName == "BOSS") return TabID::BOSS;
    return TabID::All;
}

std::vector<MissionDesc> MissionDes() {
    std::vector<MissionDesc> descriptions;
    // Positions in the result follow the rows, not the target numbers; use missionDesOf to find a
    // description by target.
    for (const TeamCfgRow& row : ConfigManager::getTeamCfg()) {
        descriptions.push_back(
            {.name = row.target_name, .daytimes = row.limit_des, .time = row.time_des, .activity_id = row.activity_id});
    }
    return descriptions;
}

MissionDesc missionDesOf(int target) {
    const auto row = ConfigManager::getTeamCfg(target);
    if (!row) {
        log_warn("team target {} has no row in team_cfg", target);
        return {};
    }
    return {
        .name = row->target_name, .daytimes = row->limit_des, .time = row->time_des, .activity_id = row->activity_id};
}

std::string missionString(int target) {
    switch (target) {
        case Free: return lang(text::FreeTeamName);
        case ManyRing: return lang(text::RingTaskName);
        case BOSS: return lang(text::BossFamilyName);
        default: return {};
    }
}

int followDistance(int followIndex) {
    return byFollowIndex(FollowDisList, followIndex);
}

int followStandDistance(int followIndex) {
    return byFollowIndex(FollowStandDisList, followIndex);
}

}  // namespace TeamDefine
