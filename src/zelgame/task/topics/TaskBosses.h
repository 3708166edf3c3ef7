// Starting the team's loop task, and calling up the bosses of a team, a bounty or a branch task.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "zelgame/task/topics/TaskTravel.h"

class BaseSo;
struct TaskContentEntry;

class TaskBosses {
public:
    /// The leader goes to the task, a member to the leader. The leader of a team that is not full is asked first.
    static void doTeamTask(Callback<> onStarted = {});
    static void showTeamTask();
    static bool hasTeamTask();
    static bool isCollectToTeamTask(int collectId);
    /// Whether the player may gather this. Mostly it is told why not.
    static bool checkTeamTaskCollected(int collectId);

    static Ptr<BaseSo> findTeamBoss();
    static Ptr<BaseSo> findOwnBoss();
    /// Whether the team's boss is the player's target.
    static bool isAttackBoss();
    static void attackTeamBoss(const BaseSo& boss);

    // Each attacks the boss when it is there, and otherwise goes and gathers what calls it up.
    static void doCallTeamBoss(const TaskContentEntry& target, bool isForced = false);
    static void doBountyCollectBoss(const TaskContentEntry& target, TravelMode mode = {});
    static void doCallBranchBoss(const TaskContentEntry& target, TravelMode mode = {});
};
