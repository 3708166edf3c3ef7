// Dungeons played through the client against the development server: a tower floor and a boss challenge entered by
// the game master's command, fought by auto-battle to the pass, and left by the trace panel's leave button; and the
// branch tasks that lead into the second story dungeon, left by its exit count-down, and then into the bounty dungeon.
#include <set>

#include "live/support/Playing.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/dup/view/trace/DupExtraterritorialBossTraceView.h"
#include "zelgame/dup/view/trace/DupPressureTraceView.h"
#include "zelgame/dup/view/trace/DupStressTraceView.h"
#include "zelgame/dup/view/traceView/DupBountyTraceView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace std::chrono_literals;

class StageDungeonsClient : public AgainstServer {
protected:
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    static bool isPassed(int type) {
        const auto vo = DupMainController::getModel().getDupVo(type);
        return vo && vo->getIsPass();
    }
};

TEST_F(StageDungeonsClient, ATowerFloorIsFoughtToItsPassAndLeftByTheTracePanel) {
    advanceUntil([] { return isReadyOn(101); });
    gm("level 200");
    gm("dup 7001");
    advanceUntil([this] { return isReadyOn(2202) && isOpen<DupPressureTraceView>(); });
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 7001);
    advanceUntil([] { return isPassed(DupDefine::PressureType); });
    click("btnQuit");
    advanceUntil([] { return isReadyOn(101); });
    EXPECT_FALSE(isOpen<DupPressureTraceView>());
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 0);
}

TEST_F(StageDungeonsClient, APassedTowerFloorsResultGoesOnToTheNextFloorWithoutLeaving) {
    advanceUntil([] { return isReadyOn(101); });
    gm("level 200");
    gm("dup 7001");
    advanceUntil([this] { return isReadyOn(2202) && isOpen<DupPressureTraceView>(); });
    advanceUntil([] { return isPassed(DupDefine::PressureType); });
    // The result counts down, walks the player to the tower's stair and goes on.
    advanceUntil([] { return DupMainController::getModel().getEnterDupId() == 7002; });
    advanceUntil([this] { return isReadyOn(2202) && isOpen<DupPressureTraceView>(); });
    EXPECT_FALSE(isPassed(DupDefine::PressureType)) << "a new floor to fight";
    // The new floor's own time counts down, not the stopped clock of the floor passed.
    advance(2s);
    EXPECT_NE(textOf("lblTime"), "00:00");
}

TEST_F(StageDungeonsClient, ABossChallengeAsksBeforeLeavingUntilItsBossIsBeaten) {
    advanceUntil([] { return isReadyOn(101); });
    gm("level 200");
    gm("dup 1001");
    advanceUntil([this] { return isReadyOn(2201) && isOpen<DupStressTraceView>(); });
    advance(5s);  // the panel's intro
    click("btnQuit");
    EXPECT_TRUE(showsText("副本尚未完成"));
    click("btn_cancel");
    advanceUntil([] { return isPassed(DupDefine::StressType); });
    advance(3s);
    click("btnQuit");
    advanceUntil([] { return isReadyOn(101); });
    EXPECT_FALSE(isOpen<DupStressTraceView>());
}

TEST_F(StageDungeonsClient, TheExtraterritorialBossIsFoughtWaveByWaveToItsFinalBossAndItsRanking) {
    advanceUntil([] { return isReadyOn(101); });
    gm("level 200");
    gm("dup 10001");
    advanceUntil([this] { return isReadyOn(9102) && isOpen<DupExtraterritorialBossTraceView>(); });
    const auto boss = [] {
        return DupMainController::getModel().getDupVoAs<DupExtraterritorialBossVo>(DupDefine::ExtraterritorialBoss);
    };
    advanceUntil([&] { return boss()->getWaveIndex() == 2; });
    EXPECT_EQ(boss()->getWaveCountDown(), 10) << "the next wave's count-down";
    EXPECT_TRUE(game().ui().isOpened("DupExtraterritorialBossTipsView")) << "the tip counts it down";
    advanceUntil([&] { return boss()->getIsTheWaveOfFinalBoss(); });
    EXPECT_EQ(boss()->getFinalBossMaxHp(), boss()->getFinalBossCurrentHp());
    ASSERT_FALSE(boss()->getPersonHurtRankDataList().empty());
    EXPECT_GT(boss()->getPersonHurtRankDataList().front().hurt, 0) << "the damage done in the waves";
    inspect<DupExtraterritorialBossTraceView>("run");
    advanceUntil([] { return isPassed(DupDefine::ExtraterritorialBoss); });
    click("btnQuit");
    advanceUntil([] { return isReadyOn(101); });
    EXPECT_FALSE(isOpen<DupExtraterritorialBossTraceView>());
    // Outside, the report's result: the fight won, and the player first of its ranking.
    advanceUntil([] { return game().ui().isOpened("DupExtraterritorialBossResultView"); });
    EXPECT_TRUE(isVisible("wtWin"));
    EXPECT_FALSE(isVisible("wtLose"));
    EXPECT_EQ(textOf("labMyRank"), "1");
    click("btnConfirm");
    EXPECT_FALSE(game().ui().isOpened("DupExtraterritorialBossResultView"));
}

class DungeonTasks : public AgainstServer {
protected:
    static constexpr int STORY_TASK = 30002;
    static constexpr int BOUNTY_TASK = 30003;
    static constexpr int STORY_DUNGEON = 202;
    static constexpr int BOUNTY_DUNGEON = 5501;

    static const TaskModel& tasks() { return TaskController::getModel(); }

    /// Puts aside the guides that the level opens, answers the task's dialogs, and sets out for the branch task's
    /// goal whenever the player stands idle outside.
    void act() {
        if (GuideController::get().getGuideState()) GuideController::get().stopGuide();
        // The icon of a function that the level opened takes every touch while it flies to the HUD.
        if (zel::WidgetManager::get().getRootWidget()->getDirectChild("flyFunBtnMaskLayer")) return;
        // A branch task is handed in, and the next one taken, in the bounty window.
        for (const char* button : {"btn_ok", "btn_sure", "btn_lingqu", "getTask"}) {
            if (isVisible(button)) return click(button);
        }
        const int task = tasks().getBranchTaskId();
        if (task != 0 && !MapTypeUtil::isInDup() && MainPlayerStateUtil::getPlayerIsIdle() &&
            !MainPlayerStateUtil::getPlayerIsChangingMap()) {
            TaskController::gotoTaskTarget(task);
        }
    }

    void playUntil(const std::function<bool()>& isDone) {
        constexpr int PATIENCE_SECONDS = 600;
        for (int second = 0; !isDone(); ++second) {
            ensure(second < PATIENCE_SECONDS, fmt::format("stuck at branch task {}", tasks().getBranchTaskId()));
            act();
            // The dungeons entered until the goal is reached, not those that the next task goes on to at once.
            for (int frame = 0; frame < 10 && !isDone(); ++frame) {
                step(0.1);
                if (const int entered = DupMainController::getModel().getEnterDupId()) dungeons.insert(entered);
            }
        }
    }

    std::set<int> dungeons;
};

TEST_F(DungeonTasks, TheBranchTasksLeadThroughTheSecondStoryDungeonIntoTheBountyDungeon) {
    advanceUntil([] { return MainPlayData::get().mapId == 101 && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    gm("level 20");
    gm("task 30002");
    advanceUntil([] { return tasks().getBranchTaskId() == STORY_TASK; });

    playUntil([] { return tasks().getBranchTaskId() == BOUNTY_TASK; });
    EXPECT_EQ(dungeons, std::set{STORY_DUNGEON}) << "the story dungeon, and left again by its count-down";
    EXPECT_FALSE(MapTypeUtil::isInDup());

    playUntil([this] {
        return DupMainController::getModel().getEnterDupId() == BOUNTY_DUNGEON && isOpen<DupBountyTraceView>();
    });
    advance(1s);
    inspect<DupBountyTraceView>("task");
    playUntil([] { return tasks().getBranchTaskId() == 0; });
    // The last hand-in's item is shown in the window of what was gained.
    advanceUntil([this] { return isOpen<GetItemView>(); });
    advance(1s);
    inspect<GetItemView>("branch-awards");
    close<GetItemView>();
    EXPECT_EQ(dungeons, (std::set{STORY_DUNGEON, BOUNTY_DUNGEON}));
    EXPECT_TRUE(tasks().isTaskSubmit(BOUNTY_TASK));
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 0);
}

}  // namespace
