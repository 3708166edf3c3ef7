#include "protocol/TaskProtocol.h"
#include "support/InWorld.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

class Tasks : public InWorld {
protected:
    static constexpr int STORY = 20003;
    static constexpr int BRANCH = 30001;
    static constexpr int BOUNTY = 50001;
    static constexpr int UNKNOWN = 29999;

    static TaskRecord task(int taskId, const TaskContentEntry& target) {
        return {.task_id = taskId, .content = {target}};
    }
    bool hasAcceptedOrHandedIn() const { return !sent<CS_TASK_ACCEPT>().empty() || !sent<CS_TASK_SUBMIT>().empty(); }
};

TEST_F(Tasks, ADeletedOfferIsGoneFromEveryQuery) {
    receive(SC_TASK_INFO{.trigger_tasks = {task(BRANCH, {.event = TaskTarget::UpGrade, .value = 99})}});
    const TaskModel& model = TaskController::getModel();
    ASSERT_TRUE(model.isNeedAccept(BRANCH));
    receive(SC_TASK_DELETE{BRANCH});
    EXPECT_FALSE(model.isNeedAccept(BRANCH) || model.hasOfferedTask() || model.getAcceptTask(BRANCH));
}

TEST_F(Tasks, TasksThatAllWaitForALevelDoNotSendThePlayerInCircles) {
    const TaskContentEntry level{.event = TaskTarget::UpGrade, .value = 99};
    receive(SC_TASK_INFO{.accept_tasks = {task(STORY, level), task(BRANCH, level), task(BOUNTY, level)}});
    for (const int taskId : {STORY, BRANCH, BOUNTY}) TaskController::gotoTaskTarget(taskId);
    advance(1s);
    EXPECT_FALSE(hasAcceptedOrHandedIn());
}

TEST_F(Tasks, AWindowWithNothingToShowClosesAndSendsNothing) {
    for (const char* name : {"TaskAcceptView", "TaskSubmitView", "TaskReBornView", "GodPetTaskView"}) {
        game().ui().open(name, {}, name == std::string_view("GodPetTaskView") ? ViewArgs{} : ViewArgs{UNKNOWN});
        step();
        EXPECT_FALSE(game().ui().isOpened(name)) << name;
    }
    advance(20s);
    EXPECT_FALSE(hasAcceptedOrHandedIn());
    takeErrors();
}

}  // namespace
