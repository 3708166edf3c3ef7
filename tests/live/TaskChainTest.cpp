/*
 * Plays the story's tasks from a single click on the first one's title, stepping the game until
 * the last is done, then checks the maps crossed, the level reached and an item held.
 */
#include <set>

#include "live/support/Playing.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/trace/HudTaskView.h"

namespace {

class TaskChain : public AgainstServer {
protected:
    TaskChain() : AgainstServer(Link::Memory, {.story = true}) {}
};

TEST_F(TaskChain, OneTapOnTheFirstTaskPlaysTheStoryToItsEnd) {
    constexpr int LAST_TASK = 20011;
    constexpr double PATIENCE = 150;
    constexpr double COARSE_FRAME = 1.0 / 20;
    const TaskController& tasks = TaskController::get();
    advanceUntil([&] { return tasks.hasTask(); });
    advance(std::chrono::seconds(1));
    game().ui().close("ChapterDescView");
    if (!isOpen<HudTaskView>()) open<HudTaskView>();
    advanceUntil([&] { return !game().ui().getHasUIOpening() && isVisible("taskPanel_1"); });
    click("taskPanel_1/title");

    std::set<int> maps;
    for (int taskId = 20001; taskId <= LAST_TASK; ++taskId) {
        // The wait restarts at zero for each task, so PATIENCE bounds one task and not the whole
        // run: 150 in steps of 1/20 allows about 3000 frames. An ID already passed takes no step.
        for (double waited = 0; tasks.getLastTaskID() < taskId; waited += COARSE_FRAME) {
            ASSERT_LT(waited, PATIENCE) << "stuck at " << taskId << " on map " << MainPlayData::get().mapId << ": "
                                        << TaskController::createTaskDesc(taskId) << ", in front "
                                        << game().ui().getOpenedUIs().back()->getName();
            step(COARSE_FRAME);
            // Sampled after each step, so the comparison below fails on a map never entered as
            // well as on a stray one.
            maps.insert(MainPlayData::get().mapId);
        }
    }
    advanceUntil([&] { return tasks.getMainTaskID() == 0; });
    EXPECT_EQ(maps, (std::set{101, 102, 103}));
    EXPECT_GE(MainPlayData::get().level, 25);
    EXPECT_GT(BagModel::get().getCntByItemTId(26010004), 0);
}

}  // namespace
