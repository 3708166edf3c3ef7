// Does a task for the player: goes to its NPC or its point, and there talks, fights, gathers or enters a dungeon.
#pragma once

class TaskAutoDo {
public:
    /// Refuses silently during a tutorial step, off the normal maps, and for a main task just handed in.
    static void gotoTaskTarget(int taskId, bool useFlyShoes = false, bool isAfterFlight = false);
    // These two take the main task up again.
    static void continueDoTask();
    static void checkAutoDoTask();
    /// Answers whether there is a bounty.
    static bool gotoBountyMission();
    /// To one of the hunting places of the player's level.
    /// False when the player's level has no hunting ground to walk to.
    static bool gotoHook();
};
