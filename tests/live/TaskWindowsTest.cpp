#include "live/support/Playing.h"

namespace {

class TaskWindows : public AgainstServer {
protected:
    static constexpr int STORY = 20001;
    static constexpr int DAILY = 40001;
    static constexpr int GUILD = 41001;
    static constexpr int BOUNTY = 50001;
    static constexpr int REBIRTH = 60001;
    static constexpr int TEAM = 90001;

    TaskWindows() : AgainstServer(Link::Memory, {.story = true}) {}

    /// Ends the shows of the functions that have opened.
    void settle() {
        for (int round = 0; round < 40; ++round) {
            advance(500ms);
            game().ui().closeAllTopUIWithoutAllwayAlivie();
        }
    }
};

TEST_F(TaskWindows, EachShowsItsTaskSoundly) {
    settle();
    game().ui().open("ModuleNoticeView");
    advance(700ms);
    inspect("ModuleNoticeView");

    gm("all");
    gm("task 40001");
    settle();
    const std::vector<std::pair<std::string, ViewArgs>> windows{
        {"TaskAcceptView", {STORY}},      {"TaskSubmitView", {STORY}},
        {"ChapterDescView", {STORY}},     {"DailyTaskView", {}},
        {"ShowTaskAwardView", {DAILY}},   {"ShowTeamTaskAwardView", {TEAM}},
        {"TaskAwardLogView", {DAILY}},    {"GuildTaskAwardView", {GUILD}},
        {"TeamTaskAwardView", {TEAM}},    {"TaskSubmitBountyView", {BOUNTY}},
        {"TaskBountyBossStartView", {1}}, {"TaskReBornView", {REBIRTH}},
        {"GodPetTaskView", {}},           {"ReBornNoticeView", {}},
        {"TeamTaskSpecResultView", {1}},  {"TeamTaskSpecTipView", {}},
        {"HudGuideTaskView", {}},
    };
    for (const auto& [name, args] : windows) {
        SCOPED_TRACE(name);
        game().ui().open(name, {}, args);
        advance(name == "ChapterDescView" ? 2500ms : 700ms);
        inspect(name);
        game().ui().close(name);
    }
}

}  // namespace
