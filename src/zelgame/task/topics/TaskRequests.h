// The task controller's requests to the server.
#pragma once

class TaskRequests {
public:
    static void reqTaskInfo();
    static void reqTaskAccept(int taskId);
    /// Sends nothing while the task's chapter card is still to be seen, or while its last hand-in is unanswered.
    static void reqTaskSubmit(int taskId);
    static void reqTaskAllFinish(int taskId);
    /// The escort has arrived.
    static void rqeFinishTask(int taskId);
    /// The task goes on after the map change.
    static void reqFlyToTaskTarget(int taskId);
    static void reqChapterDesInfo();
    static void reqChapterPlayer(int taskId);
    static void reqSpecialEvent(int cycle, int eventId);
    static void reqEventEnd(int cycle, int eventId);
    static void reqTeamTaskInfo();
    static void reqTeamTaskAward(int value);
    static void reqSummonMon();
    static void reqModuleOpenList();
};
