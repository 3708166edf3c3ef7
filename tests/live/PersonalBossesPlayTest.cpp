#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "live/support/Playing.h"
#include "protocol/TaskProtocol.h"
#include "texts/task.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/view/TaskSubmitBountyView.h"

using namespace std::chrono_literals;

namespace {

constexpr int MOST_SECONDS = 300;
constexpr int BOSSES_FIELD_MAP = 102;

class PersonalBossesPlay : public AgainstServer {
protected:
    PersonalBossesPlay() : AgainstServer(Link::Sockets) {}

    static TaskModel& tasks() { return TaskController::getModel(); }
    static Ptr<const TaskRecord> held(int taskId) { return tasks().getAcceptTask(taskId); }

    /// The task goes on by itself from the trace's tap; a walk broken off is taken up again.
    void goOnUntil(int taskId, const std::function<bool()>& until) {
        for (int second = 0; second < MOST_SECONDS && !until(); ++second) {
            if (second % 10 == 9 && MainPlayerStateUtil::getPlayerIsIdle()) TaskController::gotoTaskTarget(taskId);
            advance(1s);
        }
    }
};

TEST_F(PersonalBossesPlay, ATasksChestCallsUpABossOfThePlayersOwnWhoseFallDoesTheTask) {
    struct Road {
        int taskId;
        int bossId;
        int arrives;
        /// A bounty's boss shows what the bounty pays and steps out before the fight.
        bool showsStart;
    };
    // A branch task of the merchant's, and the bounty board's wanted bandit.
    const Road roads[] = {{30005, 600002, text::BountyBossArrives2, false},
                          {50003, 600001, text::BountyBossArrives1, true}};
    gm("level 30");
    for (const auto& [taskId, bossId, arrives, showsStart] : roads) {
        SCOPED_TRACE(taskId);
        gm(fmt::format("task {}", taskId));
        advanceUntil([taskId] { return held(taskId) != nullptr; });
        game().ui().closeAllTopUIWithoutAllwayAlivie();

        TaskController::gotoTaskTarget(taskId);
        bool toldOfIt = false;
        bool startShown = false;
        goOnUntil(taskId, [&] {
            toldOfIt = toldOfIt || showsText(lang(arrives));
            startShown = startShown || isOpen<TaskBountyBossStartView>();
            return TaskController::findOwnBoss() != nullptr;
        });
        const auto boss = TaskController::findOwnBoss();
        ASSERT_TRUE(boss) << "the chest called up no boss of the player's";
        const auto monster = boss->getVo().as<MonsterVo>();
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->getConfigID(), bossId);
        advanceUntil([&] { return toldOfIt = toldOfIt || showsText(lang(arrives)); });
        if (showsStart && isOpen<TaskBountyBossStartView>() && showsText(lang(arrives))) {
            const engine::Rect line = widget("normalNotice").getDerivedRect();
            const auto window = view<TaskBountyBossStartView>().getRootWidget();
            for (const char* part : {"dialogTitle", "pgv_Box", "blab1"}) {
                const engine::Rect shown = window->getChild(part)->getDerivedRect();
                EXPECT_FALSE(line.intersects(shown)) << "the arrival's line over " << part;
            }
            // Nor does the window lie over the chat or the notice buttons above it while it counts.
            const engine::Rect frame = window->getChild("btn_close")->getParentWidget()->getDerivedRect();
            for (const char* part : {"conMsg", "wtBtns"}) {
                EXPECT_FALSE(frame.intersects(widget(part).getDerivedRect())) << "the window over " << part;
            }
        }
        inspect<HudView>(fmt::format("boss {} arrives", bossId));
        step();
        EXPECT_EQ(startShown || isOpen<TaskBountyBossStartView>(), showsStart);
        if (showsStart) advanceUntil([this] { return !isOpen<TaskBountyBossStartView>(); });

        // Auto-battle takes it on, and its fall is the task's goal: the task then leads to its giver.
        goOnUntil(taskId, [taskId] { return !held(taskId) || TaskRecords::isDone(*held(taskId)); });
        ASSERT_TRUE(held(taskId) && TaskRecords::isDone(*held(taskId))) << "the boss's fall did not do the task";
        advanceUntil([] { return !TaskController::findOwnBoss(); });
        if (showsStart) {
            // The bounty's taker stands by the hunt, where the task leads by itself once the boss has fallen.
            advanceUntil([this] { return isOpen<TaskSubmitBountyView>(); });
            EXPECT_EQ(MainPlayData::get().mapId, BOSSES_FIELD_MAP);
        } else {
            goOnUntil(taskId, [this] { return isOpen<TaskSubmitBountyView>(); });
        }
        ASSERT_TRUE(isOpen<TaskSubmitBountyView>()) << "the giver's hand-in did not come";
        // It may open as the village's map is loading.
        advanceUntil([this] { return isInGame(); });
        inspect<TaskSubmitBountyView>(fmt::format("boss {}", bossId));
        click("btn_lingqu");
        advanceUntil([taskId] { return held(taskId) == nullptr; });
    }
}

}  // namespace
