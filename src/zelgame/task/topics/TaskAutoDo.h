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
    /// A tutorial that stands the player on the way that the auto-do sent him to the current task, at the fight it
    /// started for it or at its gathering, holds that task, so that he goes on with it when the tutorial lets him go.
    static void holdTaskUnderWay();
    /// The player goes his own way: what the auto-do was doing is his to take up again.
    static void leaveToThePlayer();
    /// Takes up the task that a tutorial held, when the player still holds it; else the main task.
    static void continueDoTask();
    /// Takes the main task up again.
    static void checkAutoDoTask();
    /// Answers whether there is a bounty.
    static bool gotoBountyMission();
    /// To one of the hunting places of the player's level.
    /// False when the player's level has no hunting ground to walk to.
    static bool gotoHook();

private:
    static void doTask(int taskId, bool useFlyShoes, bool isAfterFlight, bool isAsked);
};
