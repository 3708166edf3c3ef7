// The chains and loops of the sample world, each done by the auto-do from where the player starts it to its hand-in:
// the pet rebirth's trial, which its function's opening gives, from the trace's rebirth button through its window;
// the god companion's trial, offered at its function's opening, accepted and done from its window; a ring of the
// daily gathering and of the guild's loop from their trace rows; the branch tasks from theirs, claimed in their
// givers' windows. And the road that a guide's end leaves the player on, when he had gone his own way from a task he
// tapped.
#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "live/support/Playing.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/view/ChainTaskViews.h"
#include "zelgame/task/view/ShowTaskAwardView.h"

using namespace std::chrono_literals;

namespace {

class TaskChainsPlay : public AgainstServer {
protected:
    static constexpr int REBIRTH_LEVEL = 70;
    static constexpr int GOD_PET_LEVEL = 80;
    static constexpr int FIRST_REBIRTH_STEP = 60001;
    static constexpr int FIRST_GOD_PET_STEP = 70001;
    static constexpr int LAST_GOD_PET_STEP = 70002;
    static constexpr int VILLAGE = 101;
    /// The boss cave's tale, a talk, and the tiger hides, a hunt on the field: branch tasks of two givers.
    static constexpr int CAVE_TALE = 30004;
    static constexpr int TIGER_SKINS = 30001;
    static constexpr int CAVE_TALE_LEVEL = 33;
    static constexpr int DAILY_GATHERING = 40001;
    /// A talk of the story in the village.
    static constexpr int STORY_TALK = 20005;
    static constexpr int GUILD_LOOP = 41001;
    /// Below the team's loop and the bounty chain, whose rows would stand in the trace too.
    static constexpr int LOOPS_LEVEL = 12;
    static constexpr int MOST_SECONDS = 300;
    static constexpr int GOD_PET_PAGES = 3;
    static constexpr int MOST_SWIPES = 5;
    static constexpr float SWIPE_MARGIN = 10;

    TaskChainsPlay() : AgainstServer(Link::Sockets) {}

    static TaskModel& tasks() { return TaskController::getModel(); }
    static Ptr<const TaskRecord> held(int taskId) { return tasks().getAcceptTask(taskId); }

    /// Reaches the level, and puts aside what its openings show.
    void reach(int level) {
        gm(fmt::format("level {}", level));
        advance(3s);
        for (int round = 0; round < 10; ++round) {
            game().ui().closeAllTopUIWithoutAllwayAlivie();
            advance(1s);
        }
    }
    /// The auto-do goes on by itself; a walk broken off is taken up again with the task, and a ring done while the
    /// auto-fight goes on among the monsters that come at him is handed in from the task, as the player taps it.
    void goOnUntil(const std::function<int()>& taskOf, const std::function<bool()>& until) {
        for (int second = 0; second < MOST_SECONDS && !until(); ++second) {
            const int taskId = taskOf();
            const bool isDone = taskId != 0 && held(taskId) && TaskRecords::isDone(*held(taskId));
            if (second % 10 == 9 && taskId != 0 && (MainPlayerStateUtil::getPlayerIsIdle() || isDone))
                TaskController::gotoTaskTarget(taskId);
            advance(1s);
        }
        ensure(until(), "the auto-do did not get there");
    }
    /// The trace's row of a task of that kind, as the player taps it: swiped up into sight first where the rows above
    /// it fill the trace.
    void tapTraceRow(int type) {
        const std::string title = fmt::format("taskPanel_{}/title", type);
        const engine::Rect list = findWidget("task_list")->getDerivedRect();
        const float middle = list.x + list.width / 2;
        for (int swipe = 0; swipe < MOST_SWIPES; ++swipe) {
            const float below = list.y + list.height / 2 - widget(title).getDerivedRect().center().y;
            if (list.contains(widget(title).getDerivedRect().center())) break;
            const float reach = std::min(below, list.height - 2 * SWIPE_MARGIN);
            drag({middle, list.y + SWIPE_MARGIN}, {middle, list.y + SWIPE_MARGIN + reach});
            advance(1s);
        }
        click(title);
    }
    /// From the trace's row to the giver's window, where it is claimed.
    void playBranchTask(int taskId) {
        reach(CAVE_TALE_LEVEL);
        gm(fmt::format("task {}", taskId));
        advanceUntil([taskId] { return held(taskId) != nullptr; });
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        tapTraceRow(TaskKind::Branch);
        goOnUntil([taskId] { return held(taskId) ? taskId : 0; },
                  [] { return game().ui().isOpened("TaskSubmitBountyView"); });
        click("btn_lingqu");
        advanceUntil([taskId] { return !held(taskId); });
    }
    /// A tap on the screen where that point of the map is drawn.
    void tapTheField(engine::Vec2 point) { tap(SceneView::instance()->rootNode->convertToWorldSpace(point)); }
    /// The living monster nearest to the player, in sight.
    static Ptr<ActorSo> nearestMonster() {
        const engine::Vec2 player = *SceneController::getMainPlayerPosition();
        Ptr<ActorSo> nearest;
        for (const auto& monster : SceneController::getAllMonstersVo()) {
            const auto figure = SceneController::getActorSo(monster->getId());
            if (!figure || !figure->getRo() || figure->isThingType()) continue;
            if (!nearest || figure->getPosition().distance(player) < nearest->getPosition().distance(player))
                nearest = figure;
        }
        return nearest;
    }
    /// Taps every arrow until the guide ends.
    void followTheGuide() {
        constexpr int MOST_GUIDE_SECONDS = 60;
        for (int second = 0; second < MOST_GUIDE_SECONDS && GuideController::get().getGuideState(); ++second) {
            advance(1s);
            if (isVisible("guideBtn")) click("guideBtn");
        }
        ensure(!GuideController::get().getGuideState(), "the guide did not end");
    }
    /// The god companion's window has one button a page.
    void tapGodPetPage() {
        for (int page = 1; page <= GOD_PET_PAGES; ++page) {
            if (isVisible(fmt::format("btnPage{}", page))) return click(fmt::format("btnPage{}", page));
        }
        ensure(false, "the god companion's window shows no page's button");
    }
};

TEST_F(TaskChainsPlay, ThePetRebirthsTrialComesWithItsFunctionAndIsDoneStepByStepFromItsWindow) {
    reach(REBIRTH_LEVEL);
    ASSERT_EQ(tasks().getRebornTaskId(), FIRST_REBIRTH_STEP) << "the function's opening gives the trial";
    click("btnReinTask");
    advanceUntil([this] { return isOpen<TaskReBornView>(); });
    inspect<TaskReBornView>("first-step");
    // Its marks and progress count the steps done, and its text names the step under way.
    const auto showsSteps = [this](int done, const std::string& numeral) {
        for (int mark = 1; mark <= 4; ++mark)
            EXPECT_EQ(isVisible(fmt::format("mark{}", mark)), mark <= done) << "mark " << mark;
        EXPECT_EQ(textOf("progress"), fmt::format("试炼进度：{}/4", done));
        EXPECT_NE(textOf("goal").find("任务" + numeral + " "), std::string::npos) << textOf("goal");
    };
    showsSteps(0, "一");
    click("btnAction");

    // Each step goes on to the next by itself; the last is handed in at its NPC, in the window that opens there.
    const auto rebirthStep = [] { return tasks().getRebornTaskId(); };
    goOnUntil(rebirthStep, [] {
        return tasks().getRebornTaskId() == TaskDefine::LastReBornTaskId && game().ui().isOpened("TaskReBornView");
    });
    inspect<TaskReBornView>("hand-in");
    showsSteps(3, "四");
    click("btnAction");
    advanceUntil([] { return tasks().getRebornTaskId() == 0; });
    EXPECT_EQ(TaskController::get().getLastTaskID(), TaskDefine::LastReBornTaskId);
}

TEST_F(TaskChainsPlay, TheGodCompanionsTrialIsOfferedAtItsFunctionAcceptedAndDoneFromItsWindow) {
    reach(GOD_PET_LEVEL);
    ASSERT_TRUE(tasks().checkHasGodPetTaskInTrigList()) << "the function's opening offers the trial";
    click("btnGodPetTask");
    advanceUntil([this] { return isOpen<GodPetTaskView>(); });
    inspect<GodPetTaskView>("offer");
    tapGodPetPage();
    advanceUntil([] { return tasks().checkHasGodPetTask() && !tasks().checkHasGodPetTaskInTrigList(); });
    EXPECT_TRUE(isOpen<GodPetTaskView>()) << "it stays open on the accepted step";
    inspect<GodPetTaskView>("progress");
    tapGodPetPage();

    // The first step's foes fall to the auto-do, which takes the player to its NPC, where the window hands it in.
    const auto godPetStep = [] {
        const auto record = tasks().checkHasGodPetTask();
        return record ? record->task_id : 0;
    };
    goOnUntil(godPetStep, [] {
        const auto record = held(FIRST_GOD_PET_STEP);
        return record && TaskRecords::isDone(*record) && game().ui().isOpened("GodPetTaskView");
    });
    tapGodPetPage();
    advanceUntil([] { return held(LAST_GOD_PET_STEP) != nullptr; });

    // The last, a talk with her, is done; from afar the trace's button walks the player to her and hands it in.
    advance(2s);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    gm(fmt::format("map {}", VILLAGE));
    advance(2s);
    click("btnGodPetTask");
    advanceUntil([this] { return isOpen<GodPetTaskView>(); });
    inspect<GodPetTaskView>("award");
    tapGodPetPage();
    advanceUntil([] { return !tasks().getGodPetTaskInfo(); });
    EXPECT_EQ(TaskController::get().getLastTaskID(), LAST_GOD_PET_STEP);
}

TEST_F(TaskChainsPlay, ARingOfTheDailyGatheringAndOfTheGuildLoopIsDoneFromItsTraceRow) {
    reach(LOOPS_LEVEL);
    for (const auto& [taskId, type] : {std::pair{DAILY_GATHERING, TaskKind::Daily}, {GUILD_LOOP, TaskKind::Guild}}) {
        SCOPED_TRACE(taskId);
        gm(fmt::format("task {}", taskId));
        advanceUntil([taskId] { return held(taskId) && held(taskId)->cycle == 1; });
        tapTraceRow(type);
        const auto loop = [taskId] { return held(taskId) ? taskId : 0; };
        goOnUntil(loop, [this] { return isOpen<ShowTaskAwardView>(); });
        EXPECT_EQ(held(taskId)->cycle, 2) << "the next ring is under way";
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        advance(1s);
    }
}

TEST_F(TaskChainsPlay, AGuideThatStandsOneWhoLeftHisDailyByHandLetsHimGoOnWithHisStoryAfterIt) {
    constexpr int GUILD_LEVEL = 26;
    constexpr int FIELD = 102;
    constexpr float ASIDE = 300;
    reach(GUILD_LEVEL - 1);
    for (const int taskId : {STORY_TALK, DAILY_GATHERING}) {
        gm(fmt::format("task {}", taskId));
        advanceUntil([taskId] { return held(taskId) != nullptr; });
    }
    ASSERT_EQ(tasks().getMainTaskID(), STORY_TALK);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    // Its row in the trace walks him to the field's herbs. There he takes over: he fights a monster of his choice, then
    // walks off.
    TaskController::gotoTaskTarget(DAILY_GATHERING);
    advanceUntil([] {
        return MainPlayData::get().mapId == FIELD && !MainPlayerStateUtil::getPlayerIsChangingMap() &&
               nearestMonster() != nullptr;
    });
    const std::string foe = nearestMonster()->getId();
    advanceUntil([&] {
        if (!MainPlayerStateUtil::getPlayerIsAttack() && SceneController::getActorSo(foe))
            tapTheField(SceneController::getActorSo(foe)->getPosition() + engine::Vec2(0, 40));
        advance(0.5s);
        return SceneController::getActorSo(foe) == nullptr;
    });
    const engine::Vec2 here = *SceneController::getMainPlayerPosition();
    tapTheField(here + engine::Vec2(here.x > 2000 ? -ASIDE : ASIDE, 0));
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsMove(); });

    // The guilds open, and their guide stands him on his own walk. Its end sends him on with his story, as the end of
    // any guide does, back to its talk in the village.
    gm(fmt::format("level {}", GUILD_LEVEL));
    advanceUntil([] { return GuideController::get().getGuideState(); });
    followTheGuide();
    EXPECT_EQ(tasks().autoDo.curTaskId, STORY_TALK) << "the guide's end took up the daily he had left";
    advanceUntil([] { return MainPlayData::get().mapId == VILLAGE; });
}

// Each hand-in starts its own guide, so each task is played by a player of its own.
TEST_F(TaskChainsPlay, TheBossCavesTaleIsTalkedFromItsTraceRowAndClaimedInItsGiversWindow) {
    playBranchTask(CAVE_TALE);
}

TEST_F(TaskChainsPlay, TheTigerHidesAreHuntedFromTheirTraceRowAndClaimedInTheirGiversWindow) {
    playBranchTask(TIGER_SKINS);
}

}  // namespace
