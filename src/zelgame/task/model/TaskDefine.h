// The constants of tasks. The server and the tables share their values.
#pragma once

#include <array>
#include <string>

namespace TaskDefine {

namespace TYPE {
enum : int {
    Null,
    Main,
    Branch,
    Daily,
    Guild,
    Team,
    Bounty,
    Dup,
    JoinGuild,
    ExploreTask,
    PetReincarnation,
    GodPet,
    ExtraterritorialWar,
    DisplayExtraterritorialWar,
};
}  // namespace TYPE

/// The kinds of target.
namespace Event {
enum : int {
    UpGrade = 1,
    NpcDialog,
    KillMonster,
    Collect,
    PassExp,
    EquipStreng,
    TyroDup,
    KillTeamMonster,
    Guild,
    ExpEnd,
    Team,
    Explore,
    BountyKillCollect,
    BountyCommon,
    MultiDup,
    DoTeamTask,
    killBoss,
    StressBossDup,
    PetFight,
    ExChangeBindGold,
    PetView = 22,
    PetMerge,
    Convoy,
    ExtraterritorialWarHook,
    OpenExtraterritorialWarTask,
};
}  // namespace Event

namespace TaskState {
enum : int { TaskNotDo, TaskDid, TaskGetAward, BranchTaskTrigger };
}

constexpr int BeginMainTaskId = 20001;
constexpr int LastReBornTaskId = 60004;
constexpr int ExtraterritorialWarConvoyTaskId = 80001;
// Entries that the client makes itself.
constexpr int TeamTaskID = 90001;
constexpr int ExploreTaskId = 90002;
constexpr int ExtraterritorialWarTask = 90003;
constexpr int ExtraterritorialWarHookTask = 90004;
constexpr int PetTaskId = 90005;

constexpr int FlyShoseTid = 10034;
/// A shorter way is not worth fly shoes.
constexpr double CheckUseFlyShoesDisance = 1500;
/// The map on which nobody flies.
constexpr int TaiGuBattleGround = 1501;

// What is gathered to call a boss up, in the order of preference.
inline constexpr std::array TeamTaskCollectID{3901, 3902, 3903};
inline constexpr std::array BranchTaskCollectID{3003};
/// A team boss with this model goes by the name of one of five monsters.
constexpr int SpecialTaskMonsterRes = 2900;
inline constexpr std::array SpecailShowMonsterName{2004, 2005, 2006, 2007, 2008};

constexpr int RINGS_IN_A_SECTION = 5;
constexpr int SECTION_COUNT = 4;
/// The one kind of special event that the client shows.
constexpr int LUCKY_DRAW_EVENT = 1;

struct DailyCard {
    int type = TYPE::Null;
    int taskConfigID = 0;
};
inline constexpr std::array<DailyCard, 2> DailyTaskType{{{TYPE::Guild, 41001}, {TYPE::Null, 0}}};

/// A kind's rank in the trace, the smallest first.
int TypeSort(int type);
/// The trace's icon; empty for a display type without one.
std::string DisplayTypeTitle(int displayType);

}  // namespace TaskDefine

namespace TaskKind = TaskDefine::TYPE;
namespace TaskTarget = TaskDefine::Event;
namespace TaskState = TaskDefine::TaskState;
