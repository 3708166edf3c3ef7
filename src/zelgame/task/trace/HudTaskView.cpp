/*
 * Fills the task list from the task model and turns taps on it into travel, dialogs and team
 * requests. Events lead either to refresh, which refills the rows by position, or to refreshRow,
 * which redraws only the row of one task; a row's task id is read back from the row through
 * TraceRows. Taps first drop the running guides through _guides and then hand the task on to
 * TaskController or the task helpers. _show governs both the slide and the chain buttons, so
 * setExpanded sets it before anything reads it. active opens the team page before it chooses a
 * tab, and deactive ends the row timer and the guides.
 */
#include "zelgame/task/trace/HudTaskView.h"

#include <fmt/format.h>

#include "core/CoreEvents.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/format/Attributes.h"
#include "schema/pet_cfg.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/trace/HudTeamPage.h"
#include "zelgame/task/trace/TraceRows.h"
#include "zelgame/task/view/ChainTaskViews.h"
#include "zelgame/task/view/SectionAwardViews.h"
#include "zelgame/task/view/TaskEffects.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double TRACE_SLIDE_SECONDS = 0.2;
// Seconds for which a second boot tap is ignored; onBootClicked sets _canUseFly again once they
// have passed.
constexpr double BOOT_PAUSE = 0.2;
// State numbers of the two tab containers, so they have to follow the order of the states in the
// layout.
constexpr int TAB_ASIDE = 0;
constexpr int TAB_CHOSEN = 1;
/// The member counts on the team tab, while the task page and while the team page shows.
constexpr engine::Color COUNT_ASIDE = engine::Color::rgb(147, 147, 145);
constexpr engine::Color COUNT_CHOSEN = engine::Color::rgb(255, 244, 202);
/// How far the companion block pushes a full task list past the top of the joystick's ring.
constexpr float COMPANION_OVERRUN = 18;

/// Tells the player, when it is.
bool isBranchOutOfReach(int taskId) {
    // Stops only a branch task that is still to be accepted and asks for more than the player's
    // level: a task of level 50 is refused at 49 and let through at 50. An unknown id or another
    // kind of task gives false, and the caller goes on.
    const auto row = ConfigManager::getTask(taskId);
    if (!row || row->type != TaskKind::Branch || !task::model().isNeedAccept(taskId)) return false;
    if (row->level <= MainPlayData::get().getLevel()) return false;
    task::tell(lang(text::TaskOpensAtLevel, row->level, ""));
    return true;
}

// The leader's case returns first, so a leader never sends a follow request. A member's tap flips
// his own state: 0 is sent while he follows, 1 while he does not. Without a team nothing happens.
void onTeamBootClicked() {
    auto& team = TeamController::get();
    if (team.isSelfLeader()) return task::summonTeam();
    if (team.isHasTeam()) team.reqTeamFollowState(team.isSelfFollowState() ? 0 : 1);
}

// Bound to the award picture of every row, since a row may hold any kind of task after a refresh;
// kinds other than team and guild open nothing.
void openSectionAwards(int taskId) {
    const int type = TaskRecords::typeOf(taskId);
    if (type == TaskKind::Team) game().ui().open<TeamTaskAwardView>(taskId);
    if (type == TaskKind::Guild) game().ui().open<GuildTaskAwardView>(taskId);
}

void onCollectedPetClicked() {
    // With no companion being collected the lookup runs with id 0, and a missing config ends the
    // tap quietly.
    PetModel& pets = PetController::getModel();
    const auto pet = ConfigManager::getPetCfg(pets.getNowCollectingPetTid().value_or(0));
    if (!pet) return;
    // Without the manual, the pet's tip still tells what it is and how it is won.
    const bool isInManual = pets.getPetProgressByTid(pet->id) >= 100 && PetController::get().openManualView(pet->id);
    // The manual is tried only from a progress of 100 on; at 99 the tip comes up at once. The tip
    // also stands in when openManualView returns false.
    if (!isInManual) TipController::get().showTipsWithEffectByItemid(pet->item_id, "PetManualView");
}

// Reached from the two chain buttons and from FuncOpenFlyIconEnd, which may carry any function's
// id; ids other than these two are ignored.
void openChainWindow(int funcId) {
    if (funcId == FuncId::ReincarnationTask) game().ui().open<TaskReBornView>(task::model().getRebornTaskId());
    if (funcId == FuncId::God_Pet_Task) game().ui().open<GodPetTaskView>();
}

// Visibility goes on the holder, which carries the progress text too, while the ring sits on the
// button alone. Hiding takes the ring off as well, so no effect is left on an unseen button.
void showChainButton(Ptr<zel::Widget> holder, Ptr<zel::Widget> button, bool isShown) {
    holder->setVisible(isShown);
    if (!isShown) return UIUtil::removeEffect(button, TaskEffects::CHAIN_BUTTON_RING);
    // Sized to the button, so that its glint stays off the progress beneath it and off the next button.
    constexpr float RING_TO_BUTTON = 0.72F;
    UIUtil::addEffect(button, TaskEffects::CHAIN_BUTTON_RING, {.scale = RING_TO_BUTTON});
}

}  // namespace

void HudTaskView::bindAllEvents() {
    bindEvent(_ui.panel.arrowbtn, &HudTaskView::toggle);
    // The second arrow is the handle that remains when the panel is folded, because the panel's
    // own arrow disappears with it.
    bindEvent(_ui.arrowbtn2, &HudTaskView::toggle);
    bindEvent(_ui.panel.scTask, [this] { changePanel(TASK_PAGE); });
    bindEvent(_ui.panel.scTeam, &HudTaskView::onTeamTabClicked);
    bindEvent(_ui.panel.taskPage.petNode, [] { onCollectedPetClicked(); });
    bindEvent(_ui.panel.wtReinTask.btnReinTask, [] { openChainWindow(FuncId::ReincarnationTask); });
    bindEvent(_ui.panel.godPetTask.btnGodPetTask, [] { openChainWindow(FuncId::God_Pet_Task); });
}

void HudTaskView::addAllGlobalEventHandler() {
    using namespace Event;
    // These two refill the whole list. TaskUpdate below redraws one existing row, so a task that
    // has no row yet gets one only through a full refresh.
    addGlobalEventHandler<TaskInfoUpdate, PlayerLevelChange>(&HudTaskView::refresh);
    addGlobalEventHandler<TaskUpdate>([this](const auto& event) { refreshRow(event.taskId); });
    addGlobalEventHandler<SelectTask>([this](const auto& event) { onSelectTask(event.taskId); });
    addGlobalEventHandler<TaskSubmit, FuncOpenOpenedListInit>(&HudTaskView::refreshChainButtons);
    // The team loop sends the player to the team hall, and the trace turns to the team it asks for.
    addGlobalEventHandler<StartTeamTask>([this] { changePanel(TEAM_PAGE); });
    addGlobalEventHandler<PetPicDataUpdata, UpdatePetDungeonTopStage>(&HudTaskView::checkPetTask);
    addGlobalEventHandler<ExploreUpdateMyRoom>([this] { refreshRow(TaskDefine::ExploreTaskId); });
    addGlobalEventHandler<FuncOpenFlyIconEnd>([](const auto& event) { openChainWindow(event.funcId); });
    // Both fly-icon events hand over a callback, which flyIconTo passes on with the flight to the
    // button.
    addGlobalEventHandler<ReinTaskFuncOpenFlyIcon>(
        [this](const auto& event) { flyIconTo(_ui.panel.wtReinTask.btnReinTask, event.pos, event.cb); });
    addGlobalEventHandler<PetGodTaskOpen>(
        [this](const auto& event) { flyIconTo(getGodPetBtn(), event.pos, event.cb); });
    using Kind = HudTaskGuides::Kind;
    addGlobalEventHandler<showDoBranchTaskGuide>(
        [this](const auto& event) { _guides.request(Kind::Branch, event.flag); });
    addGlobalEventHandler<showDoMainTaskGuide>([this] { _guides.request(Kind::Main, false); });
    addGlobalEventHandler<showDoBountyTaskGuide>(
        [this](const auto& event) { _guides.request(Kind::Bounty, event.flag); });
    addGlobalEventHandler<GuideAutoDo>([this] { _guides.onGuideAutoDo(); });
    addGlobalEventHandler<GuideStart>([this] { _guides.onGuideStart(); });
    addGlobalEventHandler<StopTaskGuide>([this] { _guides.onStopTaskGuide(); });
    addGlobalEventHandler<MainPlayerSteered>([this] { _guides.onPlayerSteered(); });
    addGlobalEventHandler<GuideNextStep>([this] { _guides.checkGuide(); });
    addGlobalEventHandler<GuideDisconnect>([this] { _guides.onGuideDisconnect(); });
    addGlobalEventHandler<BackLogin>([this] { _guides.onBackLogin(); });
    addGlobalEventHandler<MapChange>([this](const auto& event) { _guides.onMapChange(event.mapId); });
}

void HudTaskView::active() {
    // The chapter's panel stands in its place while it is open.
    setVisible(!game().ui().isOpened("HudGuideTaskView"));
    // Cleared before refresh, which compares each row with it to light the selected one; a
    // selection from an earlier opening is not carried over.
    _selectedTaskId = 0;
    // Has to come before changePanel, which looks the team page up to start or stop its distance
    // timer.
    if (!game().ui().isOpened<HudTeamPage>()) game().ui().openChild<HudTeamPage>(this, _ui.panel.scTeam);
    changePanel(TASK_PAGE);
    setExpanded(true, 0);
    refresh();
    // Killing the old timer first keeps a single one running when active is called again without
    // deactive in between.
    killTimer(_refreshExploreTimer);
    _refreshExploreTimer = setTimer(1, [this] { refreshRow(TaskDefine::ExploreTaskId); });
    _guides.checkGuide();
    constexpr double PENDING_GUIDE_DELAY = 0.5;
    game().timer().delayCallback(PENDING_GUIDE_DELAY, {whileOpen(), [this] { _guides.checkShowTaskGuide(); }});
}

void HudTaskView::deactive() {
    killTimer(_refreshExploreTimer);
    // Guides and the distance check work on the rows of a shown trace, so they end with it.
    _guides.doMainTaskAndStopTaskGuide();
    _guides.stopRefTaskDistance();
}

void HudTaskView::clearBootButtons() {
    for (const TaskRowUi& row : _rows) {
        if (row.btnFly->isVisible()) row.btnFly->destroyAllChildren();
    }
}

// Stops at the first matching row; a task without a row gets no hint.
void HudTaskView::checkFlyGuideOf(const TaskRecord& record) {
    for (const TaskRowUi& row : _rows) {
        if (TraceRows::taskIdOf(row) == record.task_id) return _guides.checkUseFlyGuide(row, record);
    }
}

// Rows are reused by position rather than by task. With five rows and three tasks, the first three
// are refilled and the last two removed; with seven tasks, two rows are added.
void HudTaskView::refresh() {
    constexpr int MOST_ROWS = 40;
    int count = 0;
    for (const TaskRecord& record : task::model().getAcceptTaskLit()) {
        // Skipped records do not count towards the 40 rows, and once 40 are filled every further
        // record is skipped.
        if (TaskRecords::typeOf(record.task_id) == TaskKind::ExtraterritorialWar || count == MOST_ROWS) continue;
        if (count == countOf(_rows)) addRow();
        // The reference is taken after addRow, since growing the vector may move its elements.
        const TaskRowUi& row = _rows.at(count++);
        TraceRows::updateTaskPanelState(row, record.task_id);
        // Set for each row in both directions, because a reused row may still be lit for the task
        // it held before.
        row.hightlight2->setVisible(record.task_id == _selectedTaskId);
    }
    // Removes from the end, so the indexes of the remaining items hold, and takes the list item
    // away before its entry in _rows, whose size gives the index.
    for (; countOf(_rows) > count; _rows.pop_back()) _ui.panel.taskPage.task_list->removeItem(countOf(_rows) - 1);
    // A full refresh ends the boot pause at once, even if its delay is still running.
    _canUseFly = true;
    // Follows the row changes because it fits the list to its content.
    checkPetTask();
    refreshChainButtons();
}

// The handlers keep the row and not a task id: the next refresh may put another task into the same
// row, so the id is read at the moment of the tap.
void HudTaskView::addRow() {
    const auto row = _ui.panel.taskPage.task_list->addItem<TaskRowUi>();
    _rows.push_back(row);
    bindEvent(row, [this, row] { onTaskClicked(TraceRows::taskIdOf(row)); });
    bindEvent(row.btnFly, [this, row] { onBootClicked(TraceRows::taskIdOf(row)); });
    bindEvent(row.awardImg, [row] { openSectionAwards(TraceRows::taskIdOf(row)); });
    bindEvent(row, zel::TouchBegan, [row] { row.hightlight->setVisible(true); });
    // Each way a touch can go on or end clears the pressed look, so dragging the list does not
    // leave a row lit.
    for (const auto event : {zel::TouchMoved, zel::TouchEnded, zel::TouchLeaved})
        bindEvent(row, event, [row] { row.hightlight->setVisible(false); });
}

void HudTaskView::refreshTeamTask() {
    refreshRow(TaskDefine::TeamTaskID);
}

// Places the team page inside the trace's own container; other children go where the base view
// puts them. The name compared here must stay the name of that view.
Ptr<zel::Widget> HudTaskView::getChildHolder(const BaseView& child) const {
    return child.getName() == "HudTeamPage" ? Ptr<zel::Widget>(_ui.panel.teamPage) : BaseView::getChildHolder(child);
}

// Does nothing when the task has no row, so callers may pass fixed ids such as TeamTaskID without
// checking first.
void HudTaskView::refreshRow(int taskId) {
    for (const TaskRowUi& row : _rows) {
        if (TraceRows::taskIdOf(row) == taskId) TraceRows::updateTaskPanelState(row, taskId);
    }
}

Ptr<zel::Widget> HudTaskView::getTaskNode(int taskId) const {
    // The companion's task is shown by its own block and not by a list row, so the block is the
    // answer while it is visible.
    if (taskId == TaskDefine::PetTaskId && _ui.panel.taskPage.petNode->isVisible()) return _ui.panel.taskPage.petNode;
    for (const TaskRowUi& row : _rows) {
        if (TraceRows::taskIdOf(row) == taskId) return row;
    }
    return nullptr;
}

void HudTaskView::checkPetTask() {
    const auto petTid = PetController::getModel().getNowCollectingPetTid();
    _ui.panel.taskPage.petNode->setVisible(petTid.has_value());
    // The list gives up what the companion block would push into the joystick's ring.
    const auto& list = _ui.panel.taskPage.task_list;
    // With a companion, a maxLength of 300 becomes 282; without one the list keeps its full limit.
    // If the attribute is absent, the limit starts from zel::UNBOUNDED.
    const float designed = list->getAttributes().number("maxLength", zel::UNBOUNDED);
    list->fitToContent(petTid ? designed - COMPANION_OVERRUN : designed);
    if (petTid) TraceRows::udpatePetTaskPanel(_ui.panel.taskPage.petNode, *petTid);
}

// A chain button needs both its task and an expanded trace. setExpanded therefore calls this after
// changing _show, and task events call it when the task side changes.
void HudTaskView::refreshChainButtons() {
    const auto reborn = task::recordOf(task::model().getRebornTaskId());
    showChainButton(_ui.panel.wtReinTask, _ui.panel.wtReinTask.btnReinTask, reborn && _show);
    if (reborn) _ui.panel.wtReinTask.labReinProgress->setText(fmt::format("{}/{}", reborn->cycle, reborn->total_cycle));

    const auto god = task::model().getGodPetTaskInfo();
    showChainButton(_ui.panel.godPetTask, getGodPetBtn(), god && _show);
    if (!god) return;
    _ui.panel.godPetTask.labGodPetProgress->setVisible(!task::model().checkHasGodPetTaskInTrigList());
    // Both numbers are shown one lower than stored: cycle 3 of 11 reads "2/10".
    _ui.panel.godPetTask.labGodPetProgress->setText(fmt::format("{}/{}", god->cycle - 1, god->total_cycle - 1));
}

void HudTaskView::changePanel(Page page) {
    _curPanel = page;
    _ui.panel.taskPage->setVisible(page == TASK_PAGE);
    _ui.panel.teamPage->setVisible(page == TEAM_PAGE);
    updateBtnSelect(page);
    // The distance timer runs for the team page only while that page is in front. The lookup can
    // come back empty, and then only the tabs and containers change.
    if (const auto teamPage = game().ui().findView<HudTeamPage>()) {
        if (page == TEAM_PAGE) {
            teamPage->activeRefTeamDistance();
        } else {
            teamPage->stopRefTeamDistance();
        }
    }
}

void HudTaskView::updateBtnSelect(Page page) {
    auto& panel = _ui.panel;
    panel.scTask->setState(page == TASK_PAGE ? TAB_CHOSEN : TAB_ASIDE);
    panel.scTeam->setState(page == TEAM_PAGE ? TAB_CHOSEN : TAB_ASIDE);
    // Each of the two tab pictures has its own count label, so both are coloured, whichever one is
    // showing.
    for (const auto& count : {panel.scTeam.img1.teamNum, panel.scTeam.img2.teamNum})
        count->setTextColor(page == TEAM_PAGE ? COUNT_CHOSEN : COUNT_ASIDE);
}

void HudTaskView::onTeamTabClicked() {
    _guides.removeBranchTaskArrow();
    // When the function is refused, the current page is set again, which also puts both tabs back
    // to the look that belongs to it.
    if (!FuncOpenController::get().isFuncOpen(FuncId::Team, true)) return changePanel(_curPanel);
    auto& team = TeamController::get();
    // Without a team the hall opens; a tap while the team page is already in front opens the team
    // window; the first tap only turns the page. _curPanel has to be read before changePanel
    // overwrites it.
    if (!team.isHasTeam()) {
        team.openTeamHallUI();
    } else if (_curPanel == TEAM_PAGE) {
        team.openTeamUI();
    }
    changePanel(TEAM_PAGE);
}

void HudTaskView::toggle() {
    setExpanded(!_show, TRACE_SLIDE_SECONDS);
}

void HudTaskView::setExpanded(bool isExpanded, double seconds) {
    // Set first, since refreshChainButtons and the slide below both read it.
    _show = isExpanded;
    // For the length of the slide the panel is visible and the handle hidden in either direction;
    // the slide's last step settles both.
    _ui.arrowbtn2->setVisible(false);
    _ui.panel->setVisible(true);
    refreshChainButtons();
    // Progress runs from 0 to 1 both ways. With a panel 200 wide, a quarter of the way gives an
    // offset of -150 when opening and -50 when folding. At 1 an opened panel rests at 0, while a
    // folded one is at -200, hidden, and its handle appears.
    const auto slide = [this](float progress) {
        _ui.panel->setOffset({-_ui.panel->getWidth() * (_show ? 1 - progress : progress), 0});
        _ui.panel->setVisible(_show || progress < 1);
        _ui.arrowbtn2->setVisible(!_ui.panel->isVisible());
    };
    // A slide still running reads the new _show with its own old progress, so it has to end before
    // the next one starts.
    _ui.panel->stopAllActions();
    // Without a duration the end position is applied directly, with no action to run.
    if (seconds == 0) return slide(1);
    _ui.panel->runAction(engine::action::tween(seconds, {this, slide}));
}

void HudTaskView::flyIconTo(Ptr<zel::Widget> button, engine::Vec2 from, const Callback<>& onLanded) {
    // The target button is hidden while the trace is folded, so the trace is opened without a
    // slide first. The delayed callback copies its values, as the parameters are gone by the time
    // it runs.
    setExpanded(true, 0);
    // Once the button has its place.
    game().timer().delayCallback(0.01, {whileOpen(), [=] { CommonUI::flyFuncIconToHud(from, button, onLanded, {}); }});
}

// Guides are dropped before the level check, so even a refused tap ends them. Team tasks go their
// own way through doTeamTask instead of gotoTaskTarget.
void HudTaskView::onTaskClicked(int taskId) {
    if (game().ui().isOpened("TipHudView")) return;
    _guides.removeBranchTaskArrow();
    _guides.doMainTaskAndStopTaskGuide();
    GuideController::get().setGuideState(false);
    if (isBranchOutOfReach(taskId)) return;
    if (TaskRecords::typeOf(taskId) == TaskKind::Team) return TaskController::doTeamTask();
    TaskController::gotoTaskTarget(taskId);
}

void HudTaskView::onBootClicked(int taskId) {
    GuideController::get().setGuideState(false);
    _guides.removeBranchTaskArrow();
    _guides.doMainTaskAndStopTaskGuide();
    _guides.stopRefTaskDistance();
    // No travel starts during a flight or a map change; the guides above are already dropped by
    // then.
    if (MainPlayerStateUtil::getPlayerIsFly() || MainPlayerStateUtil::getPlayerIsChangingMap()) return;
    // Tells the selection that follows to skip the fly-shoes hint, as the player is using the
    // boots already.
    _useFlyShoes = true;
    task::model().setLvlLow(false);
    task::model().setBranchGuide(false);
    task::model().setGuideMainTaskState(false);
    // The level check comes first, so a refused branch task does not use up the pause. The
    // exchange reads and clears the flag in one step: of two taps 0.1 seconds apart, only the
    // first passes.
    if (isBranchOutOfReach(taskId) || !std::exchange(_canUseFly, false)) return;
    game().timer().delayCallback(BOOT_PAUSE, {this, [this] { _canUseFly = true; }});
    // The team task is handled before the config check below, so its boot works whatever
    // diaplayFlyShoes says.
    if (taskId == TaskDefine::TeamTaskID) return onTeamBootClicked();
    const auto config = ConfigManager::getTask(taskId);
    if (config && config->diaplayFlyShoes == 1) TaskController::gotoTaskTarget(taskId, true);
}

void HudTaskView::onSelectTask(int taskId) {
    _selectedTaskId = taskId;
    const auto record = task::recordOf(taskId);
    // The flag covers a single selection: it suppresses the hint once and is then cleared. A
    // selection without a record leaves it set for the next one.
    if (record && !_useFlyShoes) checkFlyGuideOf(*record);
    if (record) _useFlyShoes = false;
    for (const TaskRowUi& row : _rows) row.hightlight2->setVisible(TraceRows::taskIdOf(row) == taskId);
    const int type = TaskRecords::typeOf(taskId);
    // Other kinds of task leave the pulse as it is.
    if (type != TaskKind::Main && type != TaskKind::Branch) return;
    // Choosing a task of the recommended kind stops the pulse on its row; choosing the other kind
    // renews the pulse on the first row of the recommended one.
    if (type == _recommendType) return removeRecommendEffect(taskId);
    showRecommendTaskEffect(_recommendType);
}

void HudTaskView::showRecommendTaskEffect(int type) {
    namespace action = engine::action;
    // Remembered so that onSelectTask can renew the pulse after later selections.
    _recommendType = type;
    if (type != TaskKind::Main && type != TaskKind::Branch) return;
    for (const TaskRowUi& row : _rows) {
        if (TaskRecords::typeOf(TraceRows::taskIdOf(row)) != type) continue;
        // Any earlier pulse on the row ends first, so renewing does not leave two fades running
        // against each other.
        TraceRows::stopPulse(row);
        row.hightlight3->setVisible(true);
        row.hightlight3->runAction(action::repeatForever(action::sequence({action::fadeIn(1), action::fadeOut(1)})));
        // Only the first row of the kind pulses.
        return;
    }
}

void HudTaskView::removeRecommendEffect(int taskId) {
    for (const TaskRowUi& row : _rows) {
        if (TraceRows::taskIdOf(row) == taskId) TraceRows::stopPulse(row);
    }
}
