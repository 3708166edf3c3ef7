// Which window a task opens, and when a chapter's card is due.
#pragma once

#include <vector>

class BaseView;
struct ChapterRow;
struct RewardRecord;

class TaskWindows {
public:
    // These two open only on a normal map, or for an extraterritorial task on its field.
    static void openTaskAcceptView(int taskId);
    static void openTaskSubmitView(int taskId);
    static void openDailyTaskView();
    static void openModuleNoticeView();

    static void showTaskAwardLog(int taskId);
    /// At once, or when the window of gained items has closed.
    static void showAwardLogAfterItems(int taskId);
    /// A floating message for each.
    static void showTaskAward(const std::vector<RewardRecord>& rewards);

    static void openChapterDescView(const ChapterRow& chapter);
    /// Whether the task has a card that the player has yet to see.
    static bool checkChapterDesc(int taskId);
    /// Shows that card if this is its map. Answers whether the task must wait.
    static bool checkShowChapterDesc(int taskId);

protected:
    static void showWaitingAwardLog(const BaseView& hidden);
};
