/*
 * Shows what a ring of a loop paid and closes after ten seconds. Each active() looks the record up
 * and calls begin(), which starts the count and hides the left panel, and then fills two lists of
 * awards. deactive() stops the count, brings the panel back and, after the last ring, opens the
 * award log.
 */
#include "zelgame/task/view/ShowTaskAwardView.h"

#include "core/CoreEvents.h"
#include "platform/base/Numbers.h"
#include "schema/task_award.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/tip/TipController.h"

void RingAwardView::begin(int titleText, int taskId, bool endsLoop) {
    constexpr int SECONDS_SHOWN = 10;
    // Set at every begin(), with 0 for a ring that does not end the loop, so that no log opens
    // after it.
    _logTaskId = endsLoop ? taskId : 0;
    _ui.title->setText(lang(titleText));
    _countdown.start(
        SECONDS_SHOWN, [this](std::int64_t left) { _ui.timer->setText(lang(text::TaskAwardClosesIn, left)); },
        [this] { close(); });
    HudController::get().hideLeftPanel();
}

void RingAwardView::deactive() {
    _countdown.stop();
    TipController::get().closeAllTips();
    // The exchange clears the id, so one closing opens one log. The lambda holds its own copy of
    // the id, because the member is already 0 when it runs.
    if (const int taskId = std::exchange(_logTaskId, 0))
        task::after(0, [taskId] { TaskController::showTaskAwardLog(taskId); });
    HudController::get().showLeftPanel();
}

void ShowTaskAwardView::active(int taskId, bool isAllFinished) {
    constexpr int LAST_RING = TaskDefine::SECTION_COUNT * TaskDefine::RINGS_IN_A_SECTION;
    const auto record = task::recordOf(taskId);
    if (!record) return close();
    begin(text::LoopTaskAwardTitle, taskId, isAllFinished || record->cycle == record->total_cycle);
    const int type = TaskRecords::typeOf(taskId);
    // When all rings were finished together, the awards shown are those of the last ring, whatever
    // cycle the record holds.
    const int ring = isAllFinished ? LAST_RING : record->cycle;
    // A ring beyond the last section falls back to section 1. The title below counts from 0, so
    // section 2 reads RingAward5 + 1.
    const int section = ring > LAST_RING ? 1 : TaskRecords::sectionOf(ring);
    _ui.subTitle1->setText(lang(text::RingAward5 + section - 1));
    AwardCells::show(_ui.lv_awards1, TaskRecords::sectionAward(type, record->level, section));
    AwardCells::show(_ui.lv_awards2, TaskRecords::ringAward(type, record->level, ring));
}

void ShowTeamTaskAwardView::addAllGlobalEventHandler() {
    // begin() hides the panel only once, so it is hidden again when a scene finishes loading under
    // the open window.
    addGlobalEventHandler<Event::LoadGameSceneComplete>([] { HudController::get().hideLeftPanel(); });
}

void ShowTeamTaskAwardView::active(int taskId) {
    const auto record = task::recordOf(taskId);
    if (!record) return close();
    begin(text::RingTaskName, taskId, record->cycle == record->total_cycle);
    const auto row = ConfigManager::getTeamTaskAward(record->level);
    const TeamTaskAwardRow awards = row ? *row : TeamTaskAwardRow();
    // Ring 11 of 10 is an extra ring: it shows award_list_1 alone, with the second heading hidden
    // and the second list emptied. Ring 10 of 10 is still an ordinary one.
    const bool isExtraRing = record->cycle > record->total_cycle;
    const int section = TaskRecords::sectionOf(record->cycle, countOf(awards.award_list_2));
    _ui.wtSubTitle2->setVisible(!isExtraRing);
    _ui.subTitle1->setText(isExtraRing ? "本环奖励"
                                       : std::to_string(section * TaskDefine::RINGS_IN_A_SECTION) + "环奖励");
    AwardCells::show(_ui.lv_awards1, isExtraRing ? awards.award_list_1
                                                 : TaskRecords::sectionAward(TaskKind::Team, record->level, section));
    AwardCells::show(_ui.lv_awards2, isExtraRing ? TaskRecords::Rewards() : awards.award_list);
}
