// What a task's row of the guide table adds to it: a voice, a story picture, a tutorial after the hand-in.
#pragma once

class BaseView;

class TaskGuides {
public:
    /// A task's voice plays once between two logins.
    static void checkNeedPlayAudio(int taskId);
    /// Shows the story picture of this state of a main task. Answers whether it holds the task back.
    static bool checkShowGuideStory(int taskId, int taskState);
    /// Starts the tutorial of a task that has just been handed in.
    static void checkActGuide(int taskId);
    /// The same once the player has seen what the hand-in paid: its tutorial would lie under that window.
    static void checkActGuideAfterItems(int taskId);
    /// Which pet the tutorial of the last task handed in is about, from 1.
    static int checkGuideStep();

protected:
    static void startWaitingActGuide(const BaseView& hidden);
};
