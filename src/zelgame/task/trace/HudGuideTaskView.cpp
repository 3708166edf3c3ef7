/*
 * Fills a folding panel with the chapter of the current main task and leads to that task's target
 * when the panel is touched. Opening it hides the task trace, and closing it brings the trace
 * back. active, toggle and the slide animation share _show, which has to be set before slide runs,
 * because slide takes its direction from it.
 */
#include "zelgame/task/trace/HudGuideTaskView.h"

#include <fmt/format.h>

#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/trace/HudTaskView.h"

void HudGuideTaskView::bindAllEvents() {
    bindEvent(_ui.panel.arrowbtn, &HudGuideTaskView::toggle);
    bindEvent(_ui.panel.wt1, zel::TouchBegan, [this] { _ui.panel.wt1.imgHightLight->setVisible(true); });
    // The highlight also goes when the finger slides off the panel, not just when it is lifted.
    for (const auto event : {zel::TouchEnded, zel::TouchLeaved})
        bindEvent(_ui.panel.wt1, event, [this] { _ui.panel.wt1.imgHightLight->setVisible(false); });
    bindEvent(_ui.panel.wt1, [] {
        const int taskId = task::model().getMainTaskID();
        if (taskId == 0) return;
        GuideController::get().setGuideState(false);
        TaskController::gotoTaskTarget(taskId);
    });
}

void HudGuideTaskView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskAccept, Event::TaskUpdate>(&HudGuideTaskView::updateTask);
}

void HudGuideTaskView::active() {
    showTrace(false);
    _show = true;
    // Progress 1 puts the panel at its end at once, without an animation, even if it was folded
    // away last time.
    slide(1);
    updateTask();
}

void HudGuideTaskView::deactive() {
    showTrace(true);
}

void HudGuideTaskView::showTrace(bool isShown) {
    if (const auto trace = game().ui().findView<HudTaskView>()) trace->setVisible(isShown);
}

void HudGuideTaskView::updateTask() {
    // The chapter's percent is kept in hundredths: 2550 of 10000 fills about a quarter of the bar.
    constexpr int WHOLE_CHAPTER = 10000;
    const auto chapter = ConfigManager::getChapterConfig(task::model().getMainTaskID());
    if (!chapter) return;
    const auto row = ConfigManager::getTask(chapter->id);
    const auto& ui = _ui.panel.wt1;
    ui.title->setText(lang(text::ChapterTitle, Common::getChineseNum(chapter->chapterid), row->name));
    ui.desc->setText(row->desc3);
    ui.bar->setValue(chapter->percent, WHOLE_CHAPTER);
    // Rounded up, so 2550 shows as 26%, and a chapter barely begun shows 1% and not 0%.
    ui.percent->setText(fmt::format("{}%", ceilToInt(chapter->percent / 100.0)));
    ui.goal->setText(TaskController::createTaskContent(row->id));
    AwardCells::show(ui.awardList, row->award, {.size = 52, .most = 4, .item = {.isSwallow = true}});
}

void HudGuideTaskView::toggle() {
    constexpr double SLIDE_SECONDS = 0.2;
    _show = !_show;
    // A slide still running would go on setting the offset against the new one.
    _ui.panel->stopAllActions();
    _ui.panel->runAction(engine::action::tween(SLIDE_SECONDS, {this, &HudGuideTaskView::slide}));
}

void HudGuideTaskView::slide(float progress) {
    // With a width of 200 and progress 0.25, an opening panel stands at -150 and a closing one at
    // -50.
    _ui.panel->setOffset({-_ui.panel.wt1->getWidth() * (_show ? 1 - progress : progress), 0});
    // Folding away hides the panel only at the very end, and the arrow below turns round only then
    // as well.
    _ui.panel.wt1->setVisible(_show || progress < 1);
    if (progress == 1) _ui.panel.arrowbtn->setScale(_show ? 1 : -1, 1);
}
