/*
 * Takes in the packets of the team task and reacts to summoned bosses as they appear and fall. A
 * leader attacks the team's boss as soon as it appears; a member does so after a pause, and a
 * timer tries again each second until a boss has been found. alreadyAdd in task::state() tells
 * that timer to rest, and is cleared whenever a team boss comes or falls. After a fall the loop
 * task's record decides whether doCallTeamBoss follows.
 */
#include "zelgame/task/topics/TeamTaskPackets.h"

#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/task/view/TaskSubmitBountyView.h"
#include "zelgame/task/view/TeamTaskSpecViews.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"

namespace {

// The pauses that let a boss's figure be made before it is attacked.
constexpr double LEADER_HUNT_DELAY = 0.01;
constexpr double OWN_BOSS_DELAY = 0.03;
constexpr double BOSS_ATTACK_DELAY = 0.1;
/// The fall's own listeners, among them the player's fight with it, idle him after ours: a walk to the stones begun
/// at once would stop where it starts.
constexpr double AFTER_THE_FALL = 0.1;

// Only these bosses of the player's own are announced; one with another id comes without a
// message.
constexpr std::pair<int, int> BOSS_ARRIVAL_TEXTS[] = {{600001, text::BountyBossArrives1},
                                                      {600002, text::BountyBossArrives2}};

// A monster may belong to nobody. Otherwise both the kind of owner and the id must match, and ids
// are compared as text, which is why the team's number is turned into a string.
bool isOwnedBy(const MonsterVo& monster, int key, const std::string& id) {
    const auto& owner = monster.getBelongInfo();
    return owner && owner->key == key && owner->value == id;
}

/// The award of the bounty that hunts this boss of the player's own; none when no bounty does.
std::optional<int> bountyAwardFor(int bossId) {
    const auto record = task::recordOf(task::model().getBountyTaskID());
    if (!record) return std::nullopt;
    const TaskContentEntry& target = TaskRecords::targetOf(*record);
    // The running bounty must be after this very boss; an award id of 0 counts as no award.
    if (target.event != TaskTarget::BountyKillCollect || target.id != bossId || target.award_id == 0)
        return std::nullopt;
    return target.award_id;
}

bool isOurTeamsBoss(const MonsterVo& monster) {
    return isOwnedBy(monster, BattleConsts::teamType, std::to_string(TeamController::getModel().getSelfTeamID()));
}

void findAndAttackBoss() {
    if (const auto boss = TaskController::findTeamBoss()) TaskController::attackTeamBoss(*boss);
}

}  // namespace

void TeamTaskPackets::init() {
    BaseController::init();
    game().timer().setTimer(1, {this, [] { keepMemberAttacking(); }});
}

void TeamTaskPackets::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameScene>(&TeamTaskPackets::watchMonsters);
    // onSCTaskSpecialEvent fires this event itself once the model is up to date.
    addGlobalEventHandler<Event::TaskSpecialEvent>([] { onTaskSpecialEvent(); });
    addGlobalEventHandler<Event::MainPlayerStand30S>([] {
        if (TeamController::get().isSelfLeader() && TeamController::get().checkMemberFull())
            TaskController::doTeamTask();
    });
    addGlobalEventHandler<Event::TeamLeaderChange>([] {
        // Whoever becomes leader goes on with the team task, but only if it is the task he is on.
        if (TeamController::get().isSelfLeader() && task::state().curTaskId == TaskDefine::TeamTaskID)
            TaskController::continueTask(TaskDefine::TeamTaskID);
    });
}

void TeamTaskPackets::watchMonsters() {
    // The event comes with each scene entered. Without the flag the listeners would be added again
    // and one boss would be handled several times.
    if (std::exchange(_watchesMonsters, true)) return;
    SceneModel& scene = SceneModel::get();
    scene.addEventListener<SceneEvent::AddMonster>(this, [](const auto& event) { onAddMonster(*event.vo); });
    scene.addEventListener<SceneEvent::DieMonster>(this, [](const auto& event) { onDieMonster(*event.vo); });
}

void TeamTaskPackets::onAddMonster(const MonsterVo& monster) {
    const int monsterId = monster.getConfigID();
    if (isOurTeamsBoss(monster)) {
        // Lets keepMemberAttacking look for this new boss on its next tick.
        task::state().alreadyAdd = false;
        // A member is done here. The code below, with the hunt, is for the leader.
        if (!TeamController::get().isSelfLeader()) return task::after(BOSS_ATTACK_DELAY, [] { findAndAttackBoss(); });
        findAndAttackBoss();
        task::huntMonsters(monsterId, LEADER_HUNT_DELAY);
    } else if (isOwnedBy(monster, BattleConsts::personType, MainPlayData::get().getPlayerId())) {
        for (const auto& [bossId, message] : BOSS_ARRIVAL_TEXTS) {
            if (bossId == monsterId) task::tell(lang(message));
        }
        // The boss is looked up again when this runs, since it may be gone once the pause is over
        // or the window is closed.
        const auto hunt = [monsterId] {
            if (TaskController::findOwnBoss()) task::huntMonsters(monsterId, BOSS_ATTACK_DELAY);
        };
        // A bounty's boss steps out while the window shows what the bounty pays, and the fight starts when it closes.
        if (const auto award = bountyAwardFor(monsterId)) {
            game().ui().open<TaskBountyBossStartView>(*award, task::owned(hunt));
            return;
        }
        // The two pauses add up: 0.03 seconds until the hunt is called, then 0.1 within it.
        task::after(OWN_BOSS_DELAY, hunt);
    }
}

void TeamTaskPackets::onDieMonster(const MonsterVo& monster) {
    if (!isOurTeamsBoss(monster)) return;
    task::state().alreadyAdd = false;
    if (TeamController::get().isSelfLeader()) task::stopAutoBattle();
    task::after(AFTER_THE_FALL, [] {
        // The record is read after the pause, so it is the state of that moment that counts. The
        // check for empty content guards front().
        const auto loop = task::recordOf(task::teamLoopId());
        if (loop && !loop->content.empty()) TaskController::doCallTeamBoss(loop->content.front(), true);
    });
}

// The leader never gets past the first line, and a member only while he is on the map of the team
// task's target.
void TeamTaskPackets::keepMemberAttacking() {
    if (task::state().alreadyAdd || !TaskController::hasTeamTask() || TeamController::get().isSelfLeader()) return;
    if (task::targetOf(getModel().getTeamTaskID()).map_id != MainPlayData::get().mapId) return;
    // Becomes true only if a boss is there, so the search repeats each second until one is found
    // and then rests.
    task::state().alreadyAdd = static_cast<bool>(TaskController::findTeamBoss());
    findAndAttackBoss();
}

void TeamTaskPackets::onSCTeamTaskInfo(const SC_TEAM_TASK_INFO& packet) {
    // Has to be read before the update below overwrites the count.
    const bool wasFirst = getModel().getTeamTaskInfo().daily_times == 0;
    getModel().updateTeamTaskInfo(packet);
    fireGlobalEvent(Event::TeamTaskUpdate{wasFirst});
}

void TeamTaskPackets::onSCTaskSpecialEvent(const SC_TASK_SPECIAL_EVENT& packet) {
    // The model comes first, because the event's handler reads the next special event from it.
    getModel().updateTaskSpacialEvent(packet.events);
    fireGlobalEvent(Event::TaskSpecialEvent{});
}

void TeamTaskPackets::onTaskSpecialEvent() {
    const auto next = getModel().getNextSpecialEvent();
    if (!next || next->event_id != TaskDefine::LUCKY_DRAW_EVENT) return;
    // The event is dropped only if the window did open; otherwise it stays in the model for a
    // later try.
    if (game().ui().open<TeamTaskSpecResultView>(next->cycle)) getModel().dropNextSpecialEvent();
}

void TeamTaskPackets::onSCNoticeSpecEvent(const SC_NOTICE_SPEC_EVENT&) {
    game().ui().open<TeamTaskSpecTipView>();
}

void TeamTaskPackets::onSCSpecialEvent(const SC_SPECIAL_EVENT& packet) {
    fireGlobalEvent(Event::TaskSpecialEventResult{packet.event_id, packet.number});
}
