// Does a task for the player: goes to its NPC or its point, and there talks, fights, gathers or enters a dungeon.
#pragma once

class TaskAutoDo {
public:
    /// Refuses silently during a tutorial step and for a main task just handed in; off the normal maps, where no way
    /// leads to a task's places, it says so.
    static void gotoTaskTarget(int taskId, bool useFlyShoes = false, bool isAfterFlight = false);
    /// As `gotoTaskTarget`, for the game's own going on with a task, which the player did not ask for: off the normal
    /// maps it waits without a word.
    static void continueTask(int taskId);
    /// Goes on with the task whose going on a tutorial held back, unless another has been taken up since.
    static void takeUpHeldByGuide();
    // These two take the main task up again.
    static void continueDoTask();
    static void checkAutoDoTask();
    /// Answers whether there is a bounty.
    static bool gotoBountyMission();
    /// To one of the hunting places of the player's level.
    /// False when the player's level has no hunting ground to walk to.
    static bool gotoHook();

private:
    static void doTask(int taskId, bool useFlyShoes, bool isAfterFlight, bool isAsked);
};
