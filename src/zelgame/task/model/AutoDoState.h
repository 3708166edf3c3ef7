// What doing tasks for the player remembers between its steps. A task id of 0 stands for none.
#pragma once

#include <optional>
#include <set>

/// What happens when the player reaches the NPC that it was sent to.
enum class NpcAction { None, Accept, HandIn, EnterBountyDungeon };

struct AutoDoState {
    int curTaskId = 0;
    int lastSubmitTaskID = 0;
    /// Went on by itself a moment ago.
    int lastAutoTaskId = 0;
    /// To be taken up again after the next map change.
    int flyToTaskId = 0;
    /// To be taken up again after a flight with fly shoes.
    int useShoseFlyTaskId = 0;
    /// It has sent the player into the current dungeon.
    int enterDupTaskId = 0;
    /// Its award log waits for the item window to close.
    int awardLogTaskId = 0;
    /// Its tutorial waits for the item window to close.
    int actGuideTaskId = 0;
    /// Accepted while the HUD's task prompt held the player; it goes on once the prompt is gone.
    int acceptHeldByPrompt = 0;
    /// Its going on came while a tutorial held the player, or the tutorial stood him while he was doing it; it goes on
    /// once the tutorial lets him go.
    int heldByGuide = 0;
    /// The auto-do has sent the player on his way to the current task, and he has not gone his own way since: his walk
    /// and his gathering are the task's.
    bool isOnRoad = false;
    /// What auto-battle was started on for the current task.
    int huntedMonster = 0;

    int gotoNpcId = 0;
    NpcAction gotoNpcAction = NpcAction::None;
    /// The NPC that was reached while a window was in the way.
    std::optional<int> delayNpc{};
    bool isEnteringDup = false;

    bool autoGotoTaskTarget = true;
    /// The trace shows its hint to fly.
    bool guideFlyShoes = false;
    /// A member's attack on the team's boss has been started.
    bool alreadyAdd = false;
    /// The tasks whose voice has played.
    std::set<int> audioList{};
};
