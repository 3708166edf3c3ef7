#include "live/support/Playing.h"
#include "schema/task.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

class TaskWindows : public AgainstServer {
protected:
    static constexpr int STORY = 20001;
    static constexpr int DAILY = 40001;
    static constexpr int GUILD = 41001;
    static constexpr int BOUNTY = 50001;
    static constexpr int REBIRTH = 60001;
    static constexpr int TEAM = 90001;
    static constexpr int BOUNTY_AWARD = 150002;

    TaskWindows() : AgainstServer(Link::Memory, {.story = true}) {}

    /// Ends the shows of the functions that have opened, and whatever the story opens meanwhile.
    void settle(int rounds = 40) {
        for (int round = 0; round < rounds; ++round) {
            advance(500ms);
            game().ui().closeAllTopUIWithoutAllwayAlivie();
        }
    }

    /// Without the dialogs that the story opens, which would hide a part of it.
    void inspectAlone(const std::string& name, const ViewArgs& args) {
        SCOPED_TRACE(name);
        settle(2);
        game().ui().open(name, {}, args);
        advance(name == "ChapterDescView" ? 2500ms : 700ms);
        for (const char* dialog : {"TaskAcceptView", "TaskSubmitView"})
            EXPECT_TRUE(dialog == name || !game().ui().isOpened(dialog)) << dialog << " is in the way";
        inspect(name);
        game().ui().close(name);
    }
};

TEST_F(TaskWindows, EachShowsItsTaskSoundly) {
    settle();
    game().ui().open("ModuleNoticeView");
    advance(700ms);
    inspect("ModuleNoticeView");

    gm("all");
    // Within the rows of the award tables.
    gm("level 45");
    gm("task 40001");
    settle();
    const std::vector<std::pair<std::string, ViewArgs>> windows{
        {"DailyTaskView", {}},
        {"ShowTaskAwardView", {DAILY}},
        {"ShowTeamTaskAwardView", {TEAM}},
        {"GuildTaskAwardView", {GUILD}},
        {"TeamTaskAwardView", {TEAM}},
        {"TaskSubmitBountyView", {BOUNTY}},
        {"TaskBountyBossStartView", {BOUNTY_AWARD}},
        {"TaskReBornView", {REBIRTH}},
        {"GodPetTaskView", {}},
        {"ReBornNoticeView", {}},
        {"TeamTaskSpecResultView", {1}},
        {"TeamTaskSpecTipView", {}},
        {"HudGuideTaskView", {}},
    };
    for (const auto& [name, args] : windows) inspectAlone(name, args);

    // The last ring of the bounty chain pays, and its log lists all that the chain paid. The player is taken back to
    // its taker for each ring, as what a ring gains may send him on.
    while (TaskController::getModel().getBountyTaskID() != 0) {
        standByNpc(ConfigManager::getTask(BOUNTY)->end_npc);
        TaskController::reqTaskSubmit(BOUNTY);
        advance(300ms);
        if (!game().ui().isOpened("TaskAwardLogView")) game().ui().closeAllTopUIWithoutAllwayAlivie();
    }
    advanceUntil([] { return game().ui().isOpened("TaskAwardLogView"); });
    // Past the level's show, without the offer to use what was gained.
    advance(3s);
    game().ui().close("PropUse");
    inspect("TaskAwardLogView");
    game().ui().close("TaskAwardLogView");

    // These take the story on when they close, so they come last.
    for (const char* name : {"ChapterDescView", "TaskAcceptView", "TaskSubmitView"}) inspectAlone(name, {STORY});
}

}  // namespace
