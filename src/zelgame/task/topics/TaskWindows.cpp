/*
 * Opens the window that fits a task, by the map the player is on and the task's kind, and leaves
 * or reuses one that is already up. An award log that comes while the gained items are showing
 * leaves its task id in task::state(), and showWaitingAwardLog takes it from there when that
 * window hides. checkShowChapterDesc holds a task back for a drama or a chapter card, and shows
 * the card itself when it is due.
 */
#include "zelgame/task/topics/TaskWindows.h"

#include "schema/item_data.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/ChapterDescView.h"
#include "zelgame/task/view/DailyTaskView.h"
#include "zelgame/task/view/ModuleNoticeView.h"
#include "zelgame/task/view/TaskAwardLogView.h"
#include "zelgame/task/view/TaskDialogs.h"
#include "zelgame/task/view/TaskSubmitBountyView.h"

namespace {

bool canTalkHere(int type) {
    return MapTypeUtil::isInNormalMap() ||
           (type == TaskKind::ExtraterritorialWar && MapTypeUtil::isInExtraterritorialWar());
}

// A window of this type that is already open stays as it is, even if it was opened for another
// task.
template <class Window, class... Args>
void openUnlessOpen(Args... args) {
    if (!game().ui().isOpened<Window>()) game().ui().open<Window>(args...);
}

void openSoonUnlessOpen(std::string_view name, ViewArgs args) {
    if (!game().ui().isOpened(name)) game().ui().reOpen(name, {}, std::move(args));
}

}  // namespace

void TaskWindows::openTaskAcceptView(int taskId) {
    const int type = TaskRecords::typeOf(taskId);
    if (!canTalkHere(type)) return;
    // Bounties and branches have one window for both taking and handing in, so this call is the
    // same as in openTaskSubmitView.
    if (TaskRecords::isBountyOrBranch(type)) return openUnlessOpen<TaskSubmitBountyView>(taskId, true);
    game().ui().open<TaskAcceptView>(taskId);
}

void TaskWindows::openTaskSubmitView(int taskId) {
    const int type = TaskRecords::typeOf(taskId);
    if (!canTalkHere(type)) return;
    if (TaskRecords::isBountyOrBranch(type)) return openUnlessOpen<TaskSubmitBountyView>(taskId, true);
    if (type == TaskKind::GodPet) return openSoonUnlessOpen("GodPetTaskView", {true});
    // Only the last task of the reincarnation has a window of its own; the earlier ones go on to
    // the common dialog.
    if (type == TaskKind::PetReincarnation && taskId == TaskDefine::LastReBornTaskId)
        return openSoonUnlessOpen("TaskReBornView", {taskId, true});
    // A dialog that is already up is filled with the new task instead of being opened again.
    if (const auto dialog = game().ui().getOpenedUI<TaskSubmitView>()) return dialog->loadTaskInfo(taskId);
    game().ui().open<TaskSubmitView>(taskId);
}

void TaskWindows::openDailyTaskView() {
    if (FuncOpenController::get().isFuncOpen(FuncId::DailyTask, true)) game().ui().open<DailyTaskView>();
}

void TaskWindows::openModuleNoticeView() {
    game().ui().open<ModuleNoticeView>();
}

void TaskWindows::showTaskAwardLog(int taskId) {
    openUnlessOpen<TaskAwardLogView>(taskId);
}

void TaskWindows::showAwardLogAfterItems(int taskId) {
    if (!task::isGainedItemsOpen()) return showTaskAwardLog(taskId);
    // There is room for one id, so a later task replaces one that is still waiting.
    task::state().awardLogTaskId = taskId;
}

void TaskWindows::showWaitingAwardLog(const BaseView& hidden) {
    if (!task::isGainedItems(hidden)) return;
    // Zero means that none waits. Putting it back while reading lets the log open once for each
    // wait.
    if (const int taskId = std::exchange(task::state().awardLogTaskId, 0)) showTaskAwardLog(taskId);
}

void TaskWindows::showTaskAward(const std::vector<RewardRecord>& rewards) {
    for (const RewardRecord& reward : rewards) {
        const auto item = ConfigManager::getItemData(reward.tid);
        // A reward whose item the tables lack is passed over, and the rest still get their
        // messages.
        if (!item) continue;
        if (!PropsDefine::PropCurrencyTid(reward.tid).empty()) {
            task::tell(lang(text::GainedAmountOf, reward.num, item->name));
        } else {
            // Icon 1201 with icontype 1 becomes icons/items/1201.png; with another icontype it
            // ends in .jpg.
            const auto icon = "icons/items/" + std::to_string(item->icon) + (item->icontype == 1 ? ".png" : ".jpg");
            task::tell(lang(text::TaskGainedItem, icon, reward.num, item->name));
        }
    }
}

void TaskWindows::openChapterDescView(const ChapterRow& chapter) {
    game().ui().open<ChapterDescView>(chapter.id);
}

bool TaskWindows::checkChapterDesc(int taskId) {
    const auto chapter = ConfigManager::getChapterConfig(taskId);
    // A chapter with an empty description has no card.
    return chapter && !chapter->desc.empty() && !task::model().checkChpaterInfo(taskId);
}

// The order of the tests matters: an open card holds every task, while a drama holds only those
// with a chapter, whether or not their card has been seen.
bool TaskWindows::checkShowChapterDesc(int taskId) {
    if (game().ui().isOpened<ChapterDescView>()) return true;
    const auto chapter = ConfigManager::getChapterConfig(taskId);
    if (!chapter) return false;
    if (DramaController::get().isInDrama()) return true;
    if (!checkChapterDesc(taskId) || MainPlayData::get().mapId != chapter->scene) return false;

    // The player is halted and his auto battle ended before the card covers the scene, so that he
    // does not walk or fight on behind it.
    SceneController::get().playerRockerStand();
    task::stopAutoBattle();
    openChapterDescView(*chapter);
    TaskController::reqChapterPlayer(taskId);
    // checkChapterDesc asks this same model, so the card is noted here at once, without waiting
    // for an answer to the request.
    task::model().addChapterState(taskId);
    return true;
}
