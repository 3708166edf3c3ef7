/*
 * Lists what the sections of one loop task pay. active() stores the task and sets the number of
 * rows; the list then has onItemAdd() fill them, which looks the record up again through _taskId.
 * Accepting the same task again lays the whole list out anew.
 */
#include "zelgame/task/view/SectionAwardViews.h"

#include "zelgame/common/AwardCells.h"
#include "zelgame/task/topics/TaskAccess.h"

void SectionAwardView::bindAllEvents() {
    bindEvent(_ui.btn_close, &SectionAwardView::close);
    bindEvent(_ui.sections, zel::ItemAdd, &SectionAwardView::onItemAdd);
}

void SectionAwardView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskAccept>([this](const auto& event) {
        if (event.taskId == _taskId) active(_taskId);
    });
}

void SectionAwardView::active(int taskId) {
    constexpr int MOST_TEAM_SECTIONS = 100;
    _taskId = taskId;
    const auto record = task::recordOf(taskId);
    if (!record) return close();
    const bool isTeam = TaskRecords::typeOf(taskId) == TaskKind::Team;
    // A team loop takes its number of rows from its own total_cycle, the other kinds from a fixed
    // count.
    _ui.sections->reset(isTeam ? TaskRecords::sectionOf(record->total_cycle, MOST_TEAM_SECTIONS)
                               : TaskDefine::SECTION_COUNT);
    _ui.sections->jumpToTop();
}

void SectionAwardView::onItemAdd(const zel::ItemEvent& event) {
    const layout::DailytaskAwardlist::Section row{event.item};
    // Should the task be gone by the time a row is filled, an empty record stands in.
    const TaskRecord record = task::recordOf(_taskId).value_or(TaskRecord());
    const int type = TaskRecords::typeOf(_taskId);
    // Rows count from 0 and sections from 1: index 2 is section 3.
    const int section = event.index + 1;
    // Outside team loops the title ids must follow one another from RingAward5 on, since index 2
    // reads RingAward5 + 2.
    row.title->setText(type == TaskKind::Team ? lang(text::RingAwardTitle, section * TaskDefine::RINGS_IN_A_SECTION)
                                              : lang(text::RingAward5 + event.index));
    const int status =
        TaskRecords::isSectionReached(section, record.cycle) ? text::RingAwardReached : text::RingAwardNotReached;
    row.status->setText("<font align='right'>" + lang(status) + "</font>");
    AwardCells::show(row.awards, TaskRecords::sectionAward(type, record.level, section), {.size = 64, .most = 4});
}
