/*
 * Runs the window of a bounty or branch task, and the window that counts down to a boss fight.
 * showTask() draws the task and picks one of three actions: accept, claim or go. After a claim in
 * mid-loop the window stays open until TaskInfoUpdate brings the next task; from level 70 a timer
 * then calls start() for it. _taskId names the task for every request, so a count begun for one
 * task must stop before another is shown.
 */
#include "zelgame/task/view/TaskSubmitBountyView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/ui/UIUtil.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/TaskEffects.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int AUTO_CLAIM_LEVEL = 70;
constexpr int AUTO_CLAIM_SECONDS = 5;
/// As long as the window of what a ring paid stands before it carries the chain on.
constexpr double GAINS_SHOWN_SECONDS = 3;
constexpr int BOUNTY_REWARDS_SHOWN = 3;

// `event` is matched against the task's target, `title` heads the window and `verb` goes into the
// goal line.
struct BountyKind {
    int event;
    int title;
    int verb;
};

/// By the state of the kind's icon.
constexpr BountyKind BOUNTY_KINDS[] = {{TaskTarget::BountyCommon, text::BountyKindDungeon, text::WordDungeon},
                                       {TaskTarget::KillMonster, text::BountyKindKill, text::TaskVerbKill},
                                       {TaskTarget::BountyKillCollect, text::BountyKindHunt, text::TaskVerbHunt},
                                       {TaskTarget::NpcDialog, text::BountyKindErrand, text::TaskVerbTalk}};

// An errand to an NPC names only the person. Other goals add the progress, such as (3/10), and
// change their wording once the record is done.
std::string bountyGoal(const TaskRecord& record, int verb) {
    const TaskContentEntry target = TaskRecords::targetOf(record);
    const std::string name = TaskController::getTargetName(target);
    if (target.event == TaskTarget::NpcDialog) return lang(text::BountyGoalNpc, lang(verb), name);
    return lang(TaskRecords::isDone(record) ? text::BountyGoalReached : text::BountyGoalOpen, lang(verb) + name,
                fmt::format("({}/{})", target.count, target.value));
}

}  // namespace

void TaskSubmitBountyView::bindAllEvents() {
    const auto& buttons = _ui.wt1.btn_zhuangtai;
    bindEvent(_ui.wt1.btnClose, &TaskSubmitBountyView::close);
    bindEvent(buttons.btn_lingqu, &TaskSubmitBountyView::claim);
    bindEvent(buttons.btnGo, &TaskSubmitBountyView::start);
    bindEvent(buttons.getTask, [this] {
        TaskController::reqTaskAccept(_taskId);
        close();
    });
    bindEvent(_ui.wt1.wt2.btn_wenhao, [this] {
        TipController::get().showHelp(lang(text::BountyHelp), _ui.wt1.wt2.btn_wenhao->getDerivedPosition());
    });
    UIUtil::addEffect(buttons.btn_lingqu, TaskEffects::BUTTON_GLOW);
}

void TaskSubmitBountyView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::showDoMainTaskGuide>(&TaskSubmitBountyView::close);
    // Starts the task at once, ahead of the timer of goOnWithoutGains().
    addGlobalEventHandler<Event::AutoDoBountyTask>(&TaskSubmitBountyView::start);
    addGlobalEventHandler<Event::UIShow, Event::UIHide>([this] {
        // The check runs in a callback after the event, not inside its handler, and whileOpen()
        // ties it to this window being open.
        game().timer().delayCallback(0, {whileOpen(), [this] { _ui.wt1->setVisible(!game().ui().getHasUIOpening()); }});
    });
    addGlobalEventHandler<Event::TaskInfoUpdate>([this] {
        // The task that follows may have another id, so it is looked up by kind. With 0 there is
        // none, and the window stays as it is.
        const int next = task::model().getFirstTaskIDByType(TaskRecords::typeOf(_taskId));
        if (next == 0) return;
        // With isClaim false the next task shows as an offer or as one to go to, never as one to
        // claim.
        showTask(next, false);
        // The exchange lets only the first update after a claim start the timer; later updates add
        // no second one.
        if (std::exchange(_goesOnByItself, false)) goOnWithoutGains();
    });
}

void TaskSubmitBountyView::active(int taskId, bool isClaim) {
    // Left over from an earlier opening, the flag would send the player off at the first update.
    _goesOnByItself = false;
    // The handler of UIShow and UIHide may have left the content hidden.
    _ui.wt1->setVisible(true);
    HudController::get().hideLeftPanel();
    showTask(taskId, isClaim);
}

void TaskSubmitBountyView::onShow() {
    View::onShow();
    setMaskColor(engine::Color{0, 0, 0, 0}, true);
}

void TaskSubmitBountyView::deactive() {
    _autoClaim.stop();
    UIUtil::removeEffect(_ui.wt1.img1, TaskEffects::FINISH_STAMP);
    HudController::get().showLeftPanel();
}

void TaskSubmitBountyView::showTask(int taskId, bool isClaim) {
    // claim() reads _taskId when the count ends, so a count begun for the previous task would
    // claim the one shown now.
    _autoClaim.stop();
    _taskId = taskId;
    const auto record = task::recordOf(taskId);
    if (!record) return close();
    const auto& ui = _ui.wt1;
    const auto row = ConfigManager::getTask(taskId);
    const auto kind = std::ranges::find(BOUNTY_KINDS, TaskRecords::targetOf(*record).event, &BountyKind::event);
    const bool isKnownKind = kind != std::end(BOUNTY_KINDS);
    const bool isBounty = row->type == TaskKind::Bounty;
    // A target of no listed kind gets icon state 0, the row's own name as title and an empty goal.
    ui.img_taskseixing->setState(isKnownKind ? static_cast<int>(kind - BOUNTY_KINDS) : 0);
    ui.title->setText(isKnownKind ? lang(kind->title) : row->name);
    ui.rlblTips->setText(isKnownKind ? bountyGoal(*record, kind->verb) : "");
    ui.wt2->setVisible(isBounty);
    ui.spb1->setVisible(isBounty);
    // A bounty is paid by the award list its target names, other tasks by their own row.
    AwardCells::show(ui.awards, isBounty ? TaskRecords::awardList(TaskRecords::targetOf(*record).award_id) : row->award,
                     {.most = BOUNTY_REWARDS_SHOWN});
    // An offer comes before a claim: an offered task shows ACCEPT even when isClaim is true.
    showAction(TaskRecords::isOffered(*record) ? ACCEPT : isClaim ? CLAIM : GO);
    // The offer is ruled out here too, or the count could claim a bounty that has not been
    // accepted yet.
    if (isBounty) return showBountyFace(*record, isClaim && !TaskRecords::isOffered(*record));
    UIUtil::setNameColorByStep(ui.title, row->color, NameColors::ExceptBag);
}

void TaskSubmitBountyView::showBountyFace(const TaskRecord& record, bool isClaim) {
    const auto& ui = _ui.wt1;
    const auto bounty = ConfigManager::getBountyCfg(TaskRecords::targetOf(record).index);
    ui.title->setTextColor(engine::Color::hex(0x704b2a));
    // Stars count from 0 in the table, so a star of 2 draws step 3. Without a row it is step 1.
    UIUtil::setStarImgByStep(ui.spb1, bounty ? bounty->star + 1 : 1);
    // Level 70 itself already claims by itself. Below it the player sees the ring count, such as
    // 3/10, and a fixed hint.
    const bool claimsItself = isClaim && MainPlayData::get().getLevel() >= AUTO_CLAIM_LEVEL;
    ui.wt2.rlab1->setText(claimsItself ? "" : fmt::format("{}/{}", record.cycle, record.total_cycle));
    ui.wt2.ringTips->setText(lang(text::BountyAutoClaimHint));
    if (!claimsItself) return;
    _autoClaim.start(
        AUTO_CLAIM_SECONDS,
        [this](std::int64_t left) { _ui.wt1.wt2.ringTips->setText(lang(text::ContinuesInSeconds, left)); },
        [this] { claim(); });
}

// The values of Action serve as the states of the button group: 0 goes, 1 claims, 2 accepts.
// Reordering the enum would show the wrong buttons.
void TaskSubmitBountyView::showAction(Action action) {
    _ui.wt1.btn_zhuangtai->setState(action);
    _ui.wt1.img1->setVisible(action == CLAIM);
    if (action != CLAIM) return;
    game().audio().playEffect("ui_xsrw");
    // A stamp still playing from an earlier claim is taken away first, so that two do not overlap.
    UIUtil::removeEffect(_ui.wt1.img1, TaskEffects::FINISH_STAMP);
    // The ring spreads out from behind the stamp, so that it never hides the stamp's word.
    constexpr int BEHIND_THE_STAMP = -1;
    UIUtil::addEffect(_ui.wt1.img1, TaskEffects::FINISH_STAMP,
                      {.once = true, .remove = true, .order = BEHIND_THE_STAMP});
}

void TaskSubmitBountyView::claim() {
    // After a claim by hand the running count must not send a second one.
    _autoClaim.stop();
    TaskController::reqTaskSubmit(_taskId);
    const auto record = task::recordOf(_taskId);
    // A branch task and the last ring have nothing to wait for: ring 10 of 10 closes, ring 9 of 10
    // stays open for the next task.
    if (!record || TaskRecords::typeOf(_taskId) == TaskKind::Branch || record->cycle == record->total_cycle)
        return close();
    // Below the level the next task is shown but waits for a button.
    _goesOnByItself = MainPlayData::get().getLevel() >= AUTO_CLAIM_LEVEL;
}

// The window of what the ring paid carries the chain on as it closes, the sooner when it is closed by hand. Where
// the ring put nothing in the bag, a full one, whose award goes by mail, none opens, and the chain goes on after as
// long.
void TaskSubmitBountyView::goOnWithoutGains() {
    // whileOpen() binds the wait to the open window, so a start() that has already closed it is
    // not followed by another.
    game().timer().delayCallback(GAINS_SHOWN_SECONDS, {whileOpen(), [this] { start(); }});
}

void TaskSubmitBountyView::start() {
    // Closing leaves _taskId in place, so the lines below can still use it.
    close();
    fireGlobalEvent(Event::StopTaskGuide{});
    // An errand to an NPC goes through gotoTaskTarget(); other targets are flown to, with the
    // task's id set before the request.
    if (task::targetOf(_taskId).event == TaskTarget::NpcDialog) return TaskController::gotoTaskTarget(_taskId);
    TaskController::setUseFlyShoseId(_taskId);
    TaskController::reqFlyToTaskTarget(_taskId);
}

void TaskBountyBossStartView::active(int awardId, Callback<> onStart) {
    constexpr int SECONDS_TO_FIGHT = 4;
    _onStart = std::move(onStart);
    showRewards(TaskRecords::awardList(awardId));
    // The number shown is one less than the seconds left: 4 reads 3, 1 reads 0, and 0 stays 0
    // instead of turning to -1.
    _countdown.start(
        SECONDS_TO_FIGHT, [this](std::int64_t left) { _ui.blab1->setText(std::max<std::int64_t>(left - 1, 0)); },
        [this] { close(); });
}

void TaskBountyBossStartView::showRewards(const std::vector<RewardRecord>& rewards) {
    AwardCells::show(_ui.pgv_Box, rewards, {.most = 6});
}

void TaskBountyBossStartView::deactive() {
    _countdown.stop();
    // The member is emptied before the call, so a second closing runs nothing, and a callback that
    // opens this window again does not have its new one wiped. An empty callback is skipped.
    if (const Callback<> onStart = std::exchange(_onStart, {})) onStart();
}
