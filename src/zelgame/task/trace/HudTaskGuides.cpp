/*
 * Runs the guide arrows that stand by the task trace: the counting prompts for a branch, main or
 * bounty task, the arrow at a row's fly-shoes button, and one step of the companion tutorial. A
 * prompt passes from request, which may refuse it, through a timer if it must wait, to show, and
 * onGuideAutoDo then sends the player to the task. Branch and bounty share one waiting timer and
 * the main task has its own, and a request for one group ends the wait of the other. The fly-shoes
 * arrow has two timers, both ended by stopRefTaskDistance.
 */
#include "zelgame/task/trace/HudTaskGuides.h"

#include <algorithm>
#include <optional>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/task.h"
#include "texts/guide.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/topics/TaskContinuation.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/task/trace/TraceRows.h"
#include "zelgame/team/TeamController.h"

namespace {

namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
using Kind = HudTaskGuides::Kind;

constexpr double BRANCH_TICK = 0.3;
constexpr double BOUNTY_TICK = 1;
constexpr double MAIN_TICK = 1;
// The shared timer looks for open windows on every third tick: each 0.9 seconds for a branch, each
// 3 seconds for a bounty.
constexpr int TICKS_A_LOOK = 3;
constexpr int COUNT_SECONDS = 5;
constexpr int HIGHEST_AUTO_LEVEL = 60;
constexpr float FLY_ARROW_HEIGHT = 62;
// Counted by a timer of one second, so the arrow stands for about four seconds.
constexpr int FLY_ARROW_TICKS = 4;
constexpr double FLY_RECHECK_SECONDS = 4;
/// Where the list stands for the bounty guide while a reborn task is traced.
constexpr int BOUNTY_ROW_BESIDE_REBORN = 3;

TaskModel& tasks() {
    return TaskController::getModel();
}

int textOf(Kind kind) {
    switch (kind) {
        case Kind::Branch: return text::TraceBranchGuide;
        case Kind::Main: return text::TraceMainGuide;
        case Kind::Bounty: return text::TraceBountyGuide;
    }
    return 0;
}

/// A quick-use card left standing would hold the guides, and the story behind them, for good.
bool isAnyWindowOpen() {
    return PropsController::countWindowsOverHud() > 0;
}

}  // namespace

HudTaskGuides::~HudTaskGuides() {
    // These timers call back into this object, so none may outlive it. A timer added to the class
    // belongs in this list too.
    for (const TimerId timer : {_showDoBranchTaskTimer, _showDoMainTaskTimer, _refTaskDistance, _showShoesGuideRef}) {
        if (timer) game().timer().killTimer(timer);
    }
}

// The task guides.

bool HudTaskGuides::isRefused(Kind kind) const {
    // A guide already under way refuses every kind.
    if (GuideController::get().getGuideState()) return true;
    if (kind == Kind::Branch) return false;
    const int branch = tasks().getBranchTaskId();
    // The main task and the bounty give way while a branch task is accepted; one still to be
    // taken, in the Trigger state, does not stand in their way.
    return branch != 0 && tasks().getTaskState(branch) != TaskModel::STATE::Trigger;
}

// For a branch or bounty the wish in the model is cleared before the refusal is tested, so
// checkShowTaskGuide does not bring a refused one up again.
void HudTaskGuides::request(Kind kind, bool flag) {
    if (kind == Kind::Branch) tasks().setBranchGuide(false);
    if (kind == Kind::Bounty) {
        // Ends a wait on the shared timer, so a bounty takes the place of a waiting branch guide
        // and starts its own count.
        stopDoBranchTaskRef();
        tasks().setLvlLow(false);
    }
    if (kind != Kind::Main) _view.showRecommendTaskEffect(TaskKind::Branch);
    if (isRefused(kind)) return;
    GuideController::get().stopRunTask();
    if (kind == Kind::Main) _view.showRecommendTaskEffect(TaskKind::Main);
    // For a branch or bounty the flag forces a wait even with no window open; the main task waits
    // only for windows.
    const bool waits = isAnyWindowOpen() || (flag && kind != Kind::Main);
    if (waits) {
        waitToShow(kind, flag);
    } else {
        show(kind);
    }
    // Done after the new guide is shown or set waiting, and only to the other group's timer, so
    // the guide just begun is left alone.
    if (kind == Kind::Main) {
        stopDoBranchTaskRef();
    } else {
        stopDoMainTaskRef();
    }
}

void HudTaskGuides::waitToShow(Kind kind, bool flag) {
    if (kind == Kind::Main) {
        if (_showDoMainTaskTimer) return;
        _showDoMainTaskTimer = game().timer().setTimer(MAIN_TICK, {*this, [this] { onMainTick(); }});
        return;
    }
    // With the flag, a wait already running starts its count over; without it the count goes on.
    // Either way it keeps its kind and its tick.
    if (flag) _refTime = 0;
    if (_showDoBranchTaskTimer) return;
    _refTime = 0;
    _sharedKind = kind;
    const double tick = kind == Kind::Branch ? BRANCH_TICK : BOUNTY_TICK;
    _showDoBranchTaskTimer = game().timer().setTimer(tick, {*this, [this] { onSharedTick(); }});
}

void HudTaskGuides::onSharedTick() {
    if (++_refTime < TICKS_A_LOOK) return;
    _refTime = 0;
    // The count has just gone back to 0, so an open window costs another three ticks before the
    // next look.
    if (isAnyWindowOpen()) return;
    // The id goes back to 0 along with the kill, because the other methods take any other value
    // for a running wait.
    game().timer().killTimer(std::exchange(_showDoBranchTaskTimer, 0));
    show(_sharedKind);
}

// Unlike the shared timer this one looks at every tick, once a second.
void HudTaskGuides::onMainTick() {
    if (isAnyWindowOpen()) return;
    game().timer().killTimer(std::exchange(_showDoMainTaskTimer, 0));
    show(Kind::Main);
}

void HudTaskGuides::show(Kind kind) {
    // The arrow for the main task does not share the trace with the fly-shoes arrow; the other
    // kinds leave that one standing.
    if (kind == Kind::Main) stopRefTaskDistance();
    _showLvUpArrow = true;
    // Just one of the three is true after this, and onGuideAutoDo picks its task by them.
    _showMainGuide = kind == Kind::Main;
    _showBranchGuide = kind == Kind::Branch;
    _showBountyGuide = kind == Kind::Bounty;
    const auto node = _ui.panel.taskPage.guideNode.get();
    placeGuideNode(kind);
    node->setVisible(true);
    const auto& list = _ui.panel.taskPage.task_list;
    // While a reborn task is traced the list goes to a set row for the bounty; in the other cases
    // it goes to the top, so that the arrow and its row are seen together.
    if (kind == Kind::Bounty && tasks().getRebornTaskId() != 0) {
        list->jumpToChildByIndex(BOUNTY_ROW_BESIDE_REBORN);
    } else {
        list->jumpToTop();
    }
    // Remembered so that removeBranchTaskArrow can find the arrow's node again.
    _lvUpNotice = node;
    _view.changePanel(HudTaskView::TASK_PAGE);
    GuideController::get().createGuideArrowByAuto(node, lang(textOf(kind)), Dir::RIGHT, true, COUNT_SECONDS, true,
                                                  false);
}

void HudTaskGuides::placeGuideNode(Kind kind) {
    const auto& page = _ui.panel.taskPage;
    const bool isUnderPets = kind == Kind::Bounty && page.petNode->isVisible();
    const float below =
        isUnderPets ? page.petNode->getHeight() + page->getBox().gap.y + page.guideNode->getHeight() : 0;
    // Set every time, so a shift left by an earlier bounty goes back to 0. With visible pets 60
    // high, a gap of 5 and a guide node of 40, a bounty's node moves down by 105.
    page.guideNode->editBox().offset = {0, -below};
}

// One wish is served at a call: the branch before the bounty, and the bounty before the main task.
void HudTaskGuides::checkShowTaskGuide() {
    if (tasks().getBranchGuide()) return request(Kind::Branch, false);
    if (tasks().isLvlLow()) return request(Kind::Bounty, false);
    if (tasks().getGuideMainTaskState()) request(Kind::Main, false);
}

void HudTaskGuides::onGuideAutoDo() {
    GuideController::get().setGuideState(false);
    // The countdown may belong to an arrow that is not one of these, or to one already taken away.
    // The guide state is cleared all the same.
    if (!_showLvUpArrow) return;
    // A player who follows a leader, stands off the normal maps, escorts a convoy or is past level
    // 60 is not sent; at level 60 he still is.
    const bool cannotGo = TeamController::get().isSelfFollowState() || !MapTypeUtil::isInNormalMap() ||
                          ConvoyController::get().isInConvoying() || MainPlayData::get().level > HIGHEST_AUTO_LEVEL;
    int taskId = 0;
    // The id has to be read before the flags that choose it are cleared below.
    if (_showMainGuide)
        taskId = TaskController::get().getMainTaskID();
    else if (_showBranchGuide)
        taskId = tasks().getBranchTaskId();
    else if (_showBountyGuide)
        taskId = tasks().getBountyTaskID();
    _showLvUpArrow = _showMainGuide = _showBranchGuide = _showBountyGuide = false;
    if (!cannotGo && taskId) return TaskController::gotoTaskTarget(taskId);
    // A task accepted while the prompt held the player goes on as any other, though the prompt's own does not.
    TaskContinuation::takeUpHeldAccept();
}

// A guide that begins elsewhere ends both waits and takes the arrow away.
void HudTaskGuides::onGuideStart() {
    stopDoBranchTaskRef();
    stopDoMainTaskRef();
    removeBranchTaskArrow();
}

void HudTaskGuides::onStopTaskGuide() {
    doMainTaskAndStopTaskGuide();
    GuideController::get().setGuideState(false);
}

void HudTaskGuides::onPlayerSteered() {
    // Has to be noted before the timers are stopped, since stopping them sets both ids to 0.
    const bool isWaiting = _showDoBranchTaskTimer != 0 || _showDoMainTaskTimer != 0;
    if (!_showLvUpArrow && !isWaiting) return;
    // A counting arrow taken away lets the player go; a guide that waits has stood him itself.
    removeBranchTaskArrow();
    stopDoBranchTaskRef();
    stopDoMainTaskRef();
    if (isWaiting) GuideController::get().setGuideState(false);
}

void HudTaskGuides::removeBranchTaskArrow() {
    if (const auto notice = _lvUpNotice.get()) {
        // Makes onGuideAutoDo ignore a countdown that still runs out after this.
        _showLvUpArrow = false;
        GuideController::get().removeGuideArrowOf(notice);
        _lvUpNotice = nullptr;
    }
    // Done even when no arrow is remembered, so the node is left empty in either case.
    _ui.panel.taskPage.guideNode->destroyAllChildren();
}

void HudTaskGuides::stopDoBranchTaskRef() {
    // With no wait running the wishes in the model stay, so checkShowTaskGuide can still take them
    // up.
    if (!_showDoBranchTaskTimer) return;
    game().timer().killTimer(std::exchange(_showDoBranchTaskTimer, 0));
    tasks().setLvlLow(false);
    tasks().setBranchGuide(false);
}

void HudTaskGuides::stopDoMainTaskRef() {
    if (!_showDoMainTaskTimer) return;
    game().timer().killTimer(std::exchange(_showDoMainTaskTimer, 0));
    tasks().setGuideMainTaskState(false);
}

void HudTaskGuides::doMainTaskAndStopTaskGuide() {
    // Cleared here as well, because the two stops below leave the wishes alone when their timers
    // are not running.
    tasks().setLvlLow(false);
    tasks().setBranchGuide(false);
    tasks().setGuideMainTaskState(false);
    stopDoBranchTaskRef();
    stopDoMainTaskRef();
}

void HudTaskGuides::onBackLogin() {
    stopRefTaskDistance();
    stopDoBranchTaskRef();
    stopDoMainTaskRef();
    // The next account's first counting arrow must not send its player to this one's task.
    removeBranchTaskArrow();
    _showLvUpArrow = _showMainGuide = _showBranchGuide = _showBountyGuide = false;
}

// The fly-shoes guide.

namespace {

struct MapPlace {
    int mapId = 0;
    engine::Vec2 point;
};

MapPlace placeOf(const TaskContentEntry& entry) {
    return {entry.map_id, {static_cast<float>(entry.xpos), static_cast<float>(entry.ypos)}};
}

/// The first place that the bounty row gives its NPC of that id.
std::optional<MapPlace> bountyNpcPlace(const BountyRow& row, int npcId) {
    // A scene entry needs at least three values: {3, 120, 80} is map 3 at (120, 80). With fewer
    // there is no place, and the empty answer ends in "not far".
    constexpr std::size_t MAP_X_Y = 3;
    const auto npc = std::ranges::find(row.npc, npcId, &BountyNpc::id);
    if (npc == row.npc.end() || npc->scene.empty() || npc->scene.front().values.size() < MAP_X_Y) return {};
    const std::vector<int>& place = npc->scene.front().values;
    return MapPlace{place[0], {static_cast<float>(place[1]), static_cast<float>(place[2])}};
}

/// A bounty leads to the boss NPC of its dungeon while it runs, and to the NPC that takes it once it is done.
std::optional<MapPlace> bountyPlaceOf(bool isDone, const TaskContentEntry& entry) {
    const auto row = ConfigManager::getBountyCfg(entry.index);
    // Only a running bounty of the BountyCommon event has its boss looked up; the others use the
    // place written in their entry, and need no bounty row for it.
    if (!isDone && entry.event != TaskTarget::BountyCommon) return placeOf(entry);
    if (!row) return {};
    // A finished bounty leads to the NPC named by a talk target, or else to the one who takes the
    // bounty in.
    if (isDone) return bountyNpcPlace(*row, entry.event == TaskTarget::NpcDialog ? entry.id : entry.submit_npc);
    constexpr std::size_t MAP_AND_NPC = 2;
    if (row->boss_npc.size() < MAP_AND_NPC) return {};
    const int mapId = row->boss_npc[0];
    // The NPC's point comes from the scene, which may lack him; then there is no place.
    const auto boss = SceneController::getNpcPosAndRadius(mapId, row->boss_npc[1]);
    return boss ? std::optional(MapPlace{mapId, boss->point}) : std::nullopt;
}

}  // namespace

// A task still to be taken is measured to the NPC who gives it, any other to its first target.
// What has no NPC, no target or no known place counts as near, so no arrow comes for it. Without
// seesBountyPlaces a bounty is measured like the rest, by the coordinates of its entry.
bool HudTaskGuides::isFar(const TaskRecord& record, bool seesBountyPlaces) const {
    if (tasks().getTaskState(record.task_id) == TaskModel::STATE::Trigger) {
        const auto row = ConfigManager::getTask(record.task_id);
        if (!row || row->start_npc == 0) return false;
        const auto talk = SceneController::getNpcPosAndRadius(row->start_npc_scene, row->start_npc);
        return talk && TaskController::checkNeedFlyDistance(row->start_npc_scene, talk->point);
    }
    if (record.content.empty()) return false;
    const TaskContentEntry& entry = record.content.front();
    const bool isBounty = seesBountyPlaces && TaskRecords::typeOf(record.task_id) == TaskKind::Bounty;
    const auto target = isBounty ? bountyPlaceOf(record.is_finish != 0, entry) : placeOf(entry);
    return target && TaskController::checkNeedFlyDistance(target->mapId, target->point);
}

void HudTaskGuides::checkUseFlyGuide(const TaskRowUi& row, const TaskRecord& record) {
    const auto config = ConfigManager::getTask(record.task_id);
    if (!config || !TaskController::checkFlyShoseEnough()) return;
    if (MainPlayData::get().mapId == MapConsts::BattleMapID) {
        // No arrow is shown on the battle map. The id is kept, and onMapChange takes the check up
        // again on the next other map.
        _checkTaskId = record.task_id;
        return;
    }
    // Passes over tasks whose row turns this guide off, and those with the free flight, which need
    // no shoes.
    if (!TaskController::checkShowFlyShowGuide(record.task_id) || TaskController::checkNeedFly(record.task_id)) return;
    if (!row.btnFly->isVisible()) return;
    // A near target also ends an arrow that is still up.
    if (!isFar(record, true)) return stopRefTaskDistance();
    // Ends the old arrow with both its timers, so the new one gets its full time.
    if (_flyShoesGuideBtn) stopRefTaskDistance();
    // Must come after the stop above, which sets this flag to false. While it is set, the next
    // wish to fly is not refused for a short way.
    TaskController::setGuideFlyShoes(true);
    // A row that the list has scrolled out of sight comes back into it, so that the arrow points at its boot.
    const auto list = _ui.panel.taskPage.task_list;
    list->jumpToShowChildByIndex(list->getIndexOf(row.get()));
    // Placed after the scroll, since it copies where the boot button stands at that moment.
    const auto holder = holdFlyArrowOver(*row.btnFly);
    GuideController::get().createGuideArrowWithSize(holder, lang(text::TraceFlyShoesGuide), Dir::RIGHT, {},
                                                    FLY_ARROW_HEIGHT, 0, false);
    _flyShoesGuideBtn = holder.get();
    _flyShoesTaskId = record.task_id;
    _beginCheckFlyShoesCount = 0;
    if (!_showShoesGuideRef) _showShoesGuideRef = game().timer().setTimer(1, {*this, [this] { countDownFlyShoes(); }});
    if (!_refTaskDistance)
        _refTaskDistance = game().timer().setTimer(FLY_RECHECK_SECONDS, {*this, [this] {
                                                                             // Looked up anew at each recheck, because the task
                                                                             // may have ended since the arrow appeared; then the
                                                                             // arrow goes too.
                                                                             const auto record =
                                                                                 task::recordOf(_flyShoesTaskId);
                                                                             if (!record || !isFar(*record, false))
                                                                                 stopRefTaskDistance();
                                                                         }});
}

// The task list clips what stands beside its rows, so the arrow hangs on a stand-in laid over the boot button.
Ptr<zel::Widget> HudTaskGuides::holdFlyArrowOver(zel::Widget& boot) {
    const auto holder = _ui.panel.flyGuideNode;
    const engine::Rect place = boot.getDerivedRect();
    holder->setAnchorPoint(0.5F, 0.5F);
    holder->setSize({place.width, place.height});
    holder->setDerivedPosition({place.x + place.width / 2, place.y + place.height / 2});
    holder->setVisible(true);
    return holder;
}

void HudTaskGuides::countDownFlyShoes() {
    // The first three ticks let the arrow stand, and the fourth takes it away with everything that
    // belongs to it.
    if (++_beginCheckFlyShoesCount >= FLY_ARROW_TICKS) stopRefTaskDistance();
}

// Can be called when no arrow is up: timers and arrow are checked first, and the rest is merely
// reset. It also runs from within the two timers that it ends.
void HudTaskGuides::stopRefTaskDistance() {
    if (_refTaskDistance) game().timer().killTimer(std::exchange(_refTaskDistance, 0));
    // Once the arrow has gone, a flight over a short way is refused again.
    TaskController::setGuideFlyShoes(false);
    if (const auto button = _flyShoesGuideBtn.get()) GuideController::get().removeGuideArrowOf(button);
    _flyShoesGuideBtn = nullptr;
    _ui.panel.flyGuideNode->setVisible(false);
    _view.clearBootButtons();
    if (_showShoesGuideRef) game().timer().killTimer(std::exchange(_showShoesGuideRef, 0));
}

void HudTaskGuides::onMapChange(int mapId) {
    // Leaves a kept task id in place, since it is meant for the map that follows.
    if (mapId == MapConsts::BattleMapID) return stopRefTaskDistance();
    // Taken out as it is read, so a postponed check is made once, even if the task's record has
    // gone meanwhile.
    const int waiting = std::exchange(_checkTaskId, 0);
    if (!waiting) return;
    const auto record = task::recordOf(waiting);
    if (record) _view.checkFlyGuideOf(*record);
}

// The companion tutorial's step.

void HudTaskGuides::checkGuide() {
    // The earlier arrow goes before the step is tested, so it also disappears when the tutorial
    // has moved on.
    if (const auto earlier = _lastGuideBtn.get()) GuideController::get().removeGuideArrowOf(earlier);
    _lastGuideBtn = nullptr;
    if (!GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_SKILL_EXP, 1)) return;
    const auto petTid = PetController::getModel().getNowCollectingPetTid();
    // The step points at the companion being collected; with none, there is nothing to show.
    if (!petTid) return;
    const auto node = _ui.panel.taskPage.petNode;
    // The node is shown, filled and brought to the top of the list before the guide is asked to
    // point at it.
    node->setVisible(true);
    TraceRows::udpatePetTaskPanel(node, *petTid);
    _ui.panel.taskPage.task_list->jumpToTop();
    GuideController::get().doGuide(node, GuideDefine::GUIDE_ID::PET_SKILL_EXP, 2);
    _lastGuideBtn = node.get();
}

// Hides the companion's node that checkGuide may have shown for its step.
void HudTaskGuides::onGuideDisconnect() {
    _ui.panel.taskPage.petNode->setVisible(false);
}
