// The constants of teams: sizes, targets, hall pages, follow distances and level bounds.
#pragma once

#include <string>
#include <vector>

namespace TeamDefine {

constexpr int MAX_MEMBER = 3;

/// A team's target; 0 stands for every target in the hall only.
enum teamType : int { All = 0, Free = 1, ManyRing = 2, BOSS = 3 };
constexpr int TargetCount = 4;

/// The hall's tabs, whose numbers are those of the targets they show.
namespace TabID {
constexpr int All = 1;
constexpr int LOOK = 2;
constexpr int BOSS = 3;
}  // namespace TabID

/// The hall list's target filter of each page name.
namespace MissionType {
constexpr int All = 0;
constexpr int Free = 1;
constexpr int LOOK = 2;
constexpr int BOSS = 3;
}  // namespace MissionType

struct TeamTab {
    std::string pageName;
    int tabName;  // a text id
};
/// The pages of the team hall, in order.
const std::vector<TeamTab>& TabList();
/// The tab of a page name; the first for a name no tab has.
int tabIdOf(const std::string& pageName);

/// What a gather packet is: the leader's call, or a member's question where the leader is.
enum ConcentrateKind : int { GatherCall = 1, LeaderPosition = 2 };

enum MatchType : int { Matching = 0, notMatching = 1 };
enum FollowType : int { unfollow = 0, follow = 1 };

/// The keys of a member's attribute update.
enum TeamerAttrType : int {
    Level = 1,
    Avatar,
    Dress,
    Vip,
    Online,
    Wing,
    PosX,
    PosY,
    MapId,
    GuildName,
    Power,
};

/// A target's description, from its row of `team_cfg`.
struct MissionDesc {
    std::string name{};
    std::string daytimes{};
    std::string time{};
    int activity_id = 0;
};
/// One entry a row of `team_cfg`, in row order.
std::vector<MissionDesc> MissionDes();
/// Entry N describes target N; empty for a target without a row.
MissionDesc missionDesOf(int target);

/// The display name of a target; empty for one without a name.
std::string missionString(int target);

/// Follow distance and stop radius by follow index 1 and 2.
constexpr int FollowDisList[] = {100, 200};
constexpr int FollowStandDisList[] = {60, 150};
/// The distance of a follow index, clamped to the list.
int followDistance(int followIndex);
int followStandDistance(int followIndex);

constexpr int FLY_DISTANCEE = 2000;
constexpr int SCREEN_DISTANCE = 800;

constexpr int TeamMinLv = 1;
constexpr int TeamMaxLv = 200;
constexpr int TeamMissionMinLV = 50;
/// The lowest bound that a request fills in: the player's level to the ten below, at most 120.
constexpr int LowestBoundCap = 120;
constexpr int defaultMinLevel(int playerLevel) {
    constexpr int levelStep = 10;
    const int lowest = playerLevel / levelStep * levelStep;
    return lowest < LowestBoundCap ? lowest : LowestBoundCap;
}

}  // namespace TeamDefine
