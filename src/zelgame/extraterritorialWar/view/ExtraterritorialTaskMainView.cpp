/*
 * Shows the activity score with its reward boxes above a paged list of field tasks. A score update
 * redraws the bar and every box, and leaves each box's state in _boxStates, which decides whether
 * a click claims or previews. The list is drawn from _tasks, a copy taken from the task controller
 * before the grid is reset; the grid then asks for its items one by one. A change to a single task
 * redraws just its own item, if the grid has one.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskMainView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/task.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/topics/TaskAutoDo.h"
#include "zelgame/task/topics/TaskTexts.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

enum MarkLook : int { Reached = 0, Unreached = 1 };
// The bar runs on a scale of 100, so scores are turned into a percentage first.
constexpr double FULL_BAR = 100;
/// The claimable box's shake: the angles in turn, each reached in a tenth of a second, then a rest.
constexpr float SHAKE_ANGLES[] = {8, -8, 5, -5, -2};
constexpr double SHAKE_STEP = 0.1;
// One round lasts 5 × 0.1 + 0.5 = 1 second.
constexpr double SHAKE_REST = 0.5;
/// The bar's ends in the boxes' holder, where the start marker and the full score stand.
constexpr float BAR_LEFT = 60;
constexpr float BAR_RIGHT = 1060;
constexpr float BOX_Y = 60;

const ExtraterritorialTaskVo& activity() {
    return ExtraterritorialWarController::getModel().getTaskVo();
}

// The angles are absolute, and the last is -2, so the box rests slightly tilted between rounds.
// Whoever stops the shake must set the rotation back.
engine::Action shake() {
    using namespace engine::action;
    std::vector<engine::Action> steps;
    for (const float angle : SHAKE_ANGLES) steps.push_back(rotateTo(SHAKE_STEP, angle));
    steps.push_back(delay(SHAKE_REST));
    return repeatForever(sequence(std::move(steps)));
}

// The first content entry alone decides the rewards; a task without content has none.
std::vector<RewardRecord> taskRewardsOf(const TaskRecord& task) {
    if (task.content.empty()) return {};
    return ExtraterritorialTaskVo::getTaskAwardDataList(task.content.front().index);
}

}  // namespace

void ExtraterritorialTaskMainView::onCreate() {
    _ui.imgBg->setPictureName("jpg/img_extraterritorialTaskMainView.jpg");
    // The start marker stands for a score of zero, so it is lit from the beginning and never
    // redrawn.
    _ui.conBottom.imgStartMark->setState(Reached);
    NotchFit::narrowWidth(*_ui.conTop);
    NotchFit::narrowWidth(*_ui.conBottom);
}

void ExtraterritorialTaskMainView::bindAllEvents() {
    // Boxes are numbered from 1 here and in the claim request, while the widgets and _boxStates
    // count from 0. The number is captured by value because the loop variable is gone when the
    // click comes.
    for (int box = 1; box <= ExtraterritorialWarDefine::ACTIVE_BOXES; ++box)
        bindEvent(_ui.conBottom.box.at(box - 1).btnBox, [this, box] { onBoxClicked(box); });
    bindEvent(_ui.pgvTaskList, zel::ItemAdd, &ExtraterritorialTaskMainView::onTaskItemAdd);
    bindEvent(_ui.conTop.btnRule, [this] {
        TipController::get().showHelp(lang(text::RegionTaskRule), _ui.conTop.btnRule->getScreenCenter());
    });
    bindEvent(_ui.conTop.btnClose, [this] { _return.closeFrom(*this); });
}

void ExtraterritorialTaskMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateExtraterritorialTaskActiveVal>(&ExtraterritorialTaskMainView::drawScoreBar);
    addGlobalEventHandler<Event::TaskInfoUpdate>(&ExtraterritorialTaskMainView::buildTaskList);
    // The handler's parameter type picks the event here, so no event is named.
    addGlobalEventHandler(&ExtraterritorialTaskMainView::onTaskUpdate);
    // Nothing is drawn at this point; the page follows when the update events arrive.
    addGlobalEventHandler<Event::Reconnect>(
        [] { ExtraterritorialWarController::get().requestExtraterritorialWarData(); });
}

void ExtraterritorialTaskMainView::active(bool returnsToMain) {
    _return.set(returnsToMain);
    drawScoreBar();
    buildTaskList();
}

void ExtraterritorialTaskMainView::drawScoreBar() {
    const int score = activity().getActiveValue();
    const int full = activity().getMaxTargetActiveValue();
    _ui.conBottom.lblActive->setText(std::to_string(score));
    // The cap holds the bar at full when the score passes the highest target: 30 of 120 gives 25,
    // 150 of 120 gives 125 and is cut to 100. A highest target of 0 would divide by zero, so the
    // bar stays empty then.
    _ui.conBottom.barActive->setValue(full > 0 ? std::min(FULL_BAR, score * FULL_BAR / full) : 0, FULL_BAR);
    const auto& targets = activity().getTargetActiveValueList();
    // Must come before the loop, since drawBox() writes its state by index and needs the list at
    // full length.
    _boxStates.assign(ExtraterritorialWarDefine::ACTIVE_BOXES, Locked);
    for (int box = 1; box <= ExtraterritorialWarDefine::ACTIVE_BOXES; ++box) {
        // findNth() counts from 1, like the box numbers.
        const auto target = findNth(targets, box);
        drawBox(box, target ? *target : 0, score);
    }
}

void ExtraterritorialTaskMainView::drawBox(int box, int target, int score) {
    const auto& cell = _ui.conBottom.box.at(box - 1);
    const int full = activity().getMaxTargetActiveValue();
    const float share = full > 0 ? static_cast<float>(target) / static_cast<float>(full) : 0;
    // Boxes stand in proportion to their target: with a highest target of 120, a target of 60
    // lands at 60 + 1000 × 0.5 = 560, and 120 lands on the right end at 1060.
    cell->setPosition({BAR_LEFT + (BAR_RIGHT - BAR_LEFT) * share, BOX_Y});
    cell.mark->setState(target <= score ? Reached : Unreached);
    cell.lblTarget->setText(std::to_string(target));
    const auto button = cell.btnBox;
    // The same button is drawn again at every score update, so whatever an earlier state left on
    // it goes first. The shake has to stop before the rotation is reset, or it would turn the box
    // again.
    button->setGrayEnabled(false);
    button->stopAllActions();
    button->setScale(1);
    button->setRotation(0);
    // Claimed is tested first because a claimed box has reached its target too and would otherwise
    // shake and offer itself again.
    const BoxState state = activity().getReceivedAwardIdxList().contains(box) ? Claimed
                           : target <= score                                  ? Ready
                                                                              : Locked;
    _boxStates.at(box - 1) = state;
    if (state == Claimed) button->setGrayEnabled(true);
    if (state == Ready) button->runAction(shake());
}

// Works from the state of the last drawing. A claim does not change the box here; it turns grey
// when drawScoreBar() next runs and finds its number among the received awards. Locked and claimed
// boxes show their contents instead.
void ExtraterritorialTaskMainView::onBoxClicked(int box) {
    const BoxState state = static_cast<BoxState>(_boxStates.at(box - 1));
    if (state == Ready) return ExtraterritorialWarController::get().requestReceiveActiveAward(box);
    TipController::get().showGiftPreview(ExtraterritorialTaskVo::getBoxAwardDataList(box),
                                         {.title = lang(text::RegionAwardPreview),
                                          .point = _ui.conBottom.box.at(box - 1).btnBox->getScreenCenter(),
                                          .isGot = state == Claimed});
}

void ExtraterritorialTaskMainView::buildTaskList() {
    // The list must be renewed before the reset, because the items that the grid adds read from
    // it.
    _tasks = TaskController::get().getExtraterritoriaTask();
    _ui.pgvTaskList->reset(countOf(_tasks));
}

void ExtraterritorialTaskMainView::onTaskItemAdd(const zel::ItemEvent& event) {
    const auto task = findNth(_tasks, event.index + 1);
    // An index beyond the list draws nothing.
    if (!task) return;
    drawTask(layout::ExtraterritorialTaskMainView::ConTaskItem{event.item}, event.index + 1, *task);
}

// Serves new items and changed ones alike, so it sets both the submitted and the open look in
// full. The position counts from 1 and picks the icon.
void ExtraterritorialTaskMainView::drawTask(const layout::ExtraterritorialTaskMainView::ConTaskItem& cell, int position,
                                            const TaskRecord& task) {
    const bool submitted = TaskController::get().isTaskSubmit(task.task_id);
    cell.imgIcon->setPictureName(ExtraterritorialTaskVo::getTaskIconImgUrl(position));
    cell.rlblDesc->setText(UIUtil::getCenterText(TaskTexts::createTaskDesc(task.task_id)));
    for (const PropItem& reward : AwardCells::show(cell.conAwards, taskRewardsOf(task))) {
        reward.setAwardGetState(submitted);
        reward.setGrayEnabled(submitted);
    }
    cell.imgFinish->setVisible(submitted);
    cell.btnGo->setVisible(!submitted);
    // The id is copied, as the record belongs to a list that may be replaced before the click.
    bindEvent(cell.btnGo, [this, taskId = task.task_id] { onGo(taskId); });
}

void ExtraterritorialTaskMainView::onTaskUpdate(const Event::TaskUpdate& event) {
    // The whole list is renewed, not just one record, so items that the grid adds later also show
    // the current state.
    _tasks = TaskController::get().getExtraterritoriaTask();
    const auto found = std::ranges::find(_tasks, event.taskId, &TaskRecord::task_id);
    if (found == _tasks.end()) return;
    // The place in the new list is taken as the grid's index, which relies on the list keeping the
    // order it had at the last reset.
    const int index = static_cast<int>(found - _tasks.begin());
    if (const auto item = _ui.pgvTaskList->getVisitItem(index))
        drawTask(layout::ExtraterritorialTaskMainView::ConTaskItem{item}, index + 1, *found);
}

void ExtraterritorialTaskMainView::onGo(int taskId) {
    TeamController::get().checkChangeMapAsk(
        {whileOpen(), [this, taskId] {
             // The walk to the task is tied to the controller and not to this view, because the
             // view is closed right below and the walk has to outlast it.
             ExtraterritorialWarController::get().enterWarAndChallenge(
                 {ExtraterritorialWarController::get(), [taskId] { TaskAutoDo::gotoTaskTarget(taskId); }},
                 ExtraterritorialWarDefine::showTask);
             FieldReturnFlag::closeBoth(*this);
         }});
}
