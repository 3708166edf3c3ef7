// The task marks over NPCs' heads, and what happens when the player reaches an NPC.
#pragma once

enum class NpcTaskMark { None, HandIn, InProgress, Offer };

class TaskNpcs {
public:
    static void markNpc(int npcId, NpcTaskMark mark);
    /// Marks the NPCs of all tasks.
    static void checkTaskNpcState();
    /// Unmarks those of a task that has been handed in.
    static void clearTaskNpcState(int taskId);
    /// Hides those that leave once their main task is past.
    static void checkNpcNeedHide();
    /// The player is no longer on its way to an NPC.
    static void cancleCallNpc();

protected:
    static void onNPCClicked(int npcId);
    /// The arrival that a window was in the way of, once none is.
    static void replayNpcArrival();
};
