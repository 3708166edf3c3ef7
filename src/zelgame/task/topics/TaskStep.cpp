/*
 * Works out where the player must go, or which window must open, for a task to move on, and starts
 * it. The constructor takes the record and the target as they are at that moment; run then chooses
 * between fetching, handing in and working at the target, and names another task if that one must
 * come first. Walks and flights end in callbacks, so the purpose of a visit is left in
 * task::state() and the callbacks carry copies of the ids they need. Where a flight is offered, it
 * takes the place of the walk.
 */
#include "zelgame/task/topics/TaskStep.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/trump/TrumpController.h"

namespace {

/// The pet whose talent exchanges gold for bound gold.
constexpr int GOLD_EXCHANGE_PET = 212;

/// The origin when the row does not place that NPC.
engine::Vec2 bountyNpcPoint(const BountyRow& bounty, int npcId) {
    // Only the NPC's first scene is looked at. Entries 1 and 2 of its values are x and y, so {7,
    // 120, 85} gives the point (120, 85); with fewer than three entries at() throws.
    const auto npc = std::ranges::find(bounty.npc, npcId, &BountyNpc::id);
    if (npc == bounty.npc.end() || npc->scene.empty()) return {};
    const std::vector<int>& place = npc->scene.front().values;
    return engine::Vec2(place.at(1), place.at(2));
}

/// The task that earns the missing levels; without one the player is shown other ways.
int findWayToLevel() {
    // A branch task comes before a bounty. wayToLevelText in TaskTexts.cpp tests them in the same
    // order, and the two must agree, or the text would promise another way than the one taken
    // here.
    if (const int branch = task::model().getBranchTaskId()) return branch;
    if (const int bounty = task::model().getBountyTaskID()) return bounty;
    TrumpController::get().openEnter();
    TrumpController::get().showGuideLight();
    return 0;
}

}  // namespace

// The row is kept by reference and must outlive the step. Record and target are copies, so a
// packet that comes later does not change them, and a later decision needs a new step.
TaskStep::TaskStep(const TaskRow& row, TravelMode mode)
    : _row(row), _mode(mode), _record(task::recordOf(row.id)), _target(task::targetOf(row.id)) {}

int TaskStep::run() const {
    // A task without a record counts as one still to be fetched. Being done is tested before the
    // target's kind, so a level task whose level is reached is handed in and not answered with
    // another task.
    if (!_record || TaskRecords::isOffered(*_record)) {
        fetch();
    } else if (TaskRecords::isDone(*_record)) {
        handIn();
    } else if (_target.event == TaskTarget::UpGrade) {
        return findWayToLevel();
    } else if (_target.event == TaskTarget::DoTeamTask) {
        return TaskDefine::TeamTaskID;
    } else {
        pursue();
    }
    return 0;
}

void TaskStep::visit(int mapId, int npcId, NpcAction action, TravelMode mode, engine::Vec2 standPoint) {
    // NPC and purpose are noted before gotoNpc is called, so that whatever it sets off already
    // finds those of this visit.
    task::state().gotoNpcId = npcId;
    task::state().gotoNpcAction = action;
    TaskController::gotoNpc(mapId, npcId, mode, standPoint);
}

void TaskStep::fetch() const {
    // Nothing happens when the row names no giver or no map for him. offerFlight has to stand
    // last, since asking it already starts the offer.
    if (_row.start_npc_scene == 0 || _row.start_npc == 0 || offerFlight(_row.start_npc_scene)) return;
    visit(_row.start_npc_scene, _row.start_npc, NpcAction::Accept, _mode, targetPoint());
}

void TaskStep::handIn() const {
    task::stopAutoBattle();
    // Only a row with an end NPC and no automatic hand-in sends the player to that NPC. Otherwise
    // a bounty still goes to the NPC of its own table, and the other kinds are submitted from
    // where the player stands.
    if (_row.end_npc != 0 && _row.auto_submit == 0) {
        if (offerFlight(_row.end_npc_scene)) return;
        // One coordinate is enough: (0, 35) is used as it is, and only (0, 0) falls back to the
        // target's point.
        const bool hasEndPoint = _row.end_posx != 0 || _row.end_posy != 0;
        visit(_row.end_npc_scene, _row.end_npc, NpcAction::HandIn, _mode, hasEndPoint ? endPoint() : targetPoint());
    } else if (_row.type == TaskKind::Bounty) {
        handInBounty();
    } else {
        TaskController::reqTaskSubmit(_row.id);
    }
}

void TaskStep::handInBounty() const {
    const auto bounty = ConfigManager::getBountyCfg(_target.index);
    if (!bounty) return log_warn("bounty {} has no row", _target.index);
    // A talk bounty ends with the NPC who was talked to, the others with submit_npc. A dungeon
    // bounty takes the map from the head of boss_npc, where clearBountyDungeon finds it too.
    const int npcId = _target.event == TaskTarget::NpcDialog ? _target.id : _target.submit_npc;
    const bool isDungeon = _target.event == TaskTarget::BountyCommon && !bounty->boss_npc.empty();
    const int mapId = isDungeon ? bounty->boss_npc.front() : _target.map_id;
    visit(mapId, npcId, NpcAction::HandIn, _mode, bountyNpcPoint(*bounty, npcId));
}

void TaskStep::pursue() const {
    switch (_target.event) {
        case TaskTarget::NpcDialog: return talk();
        // workAtTarget takes a plain function pointer, so these lambdas may capture nothing and
        // get the target's id as an argument.
        case TaskTarget::KillMonster: return workAtTarget([](int id) { task::huntMonsters(id, 0); });
        case TaskTarget::Collect: return workAtTarget([](int id) { SceneController::get().playerGatherTask(id); });
        case TaskTarget::TyroDup: return enterStoryDungeon();
        case TaskTarget::KillTeamMonster: return TaskController::doCallTeamBoss(_target);
        case TaskTarget::Team: return TaskController::showTeamTask();
        case TaskTarget::BountyKillCollect:
            TaskController::checkNeedPlayAudio(_row.id);
            if (_row.type == TaskKind::Branch) return TaskController::doCallBranchBoss(_target, _mode);
            return TaskController::doBountyCollectBoss(_target, _mode);
        case TaskTarget::BountyCommon: return clearBountyDungeon();
        case TaskTarget::Convoy: return visit(_target.map_id, _target.id, NpcAction::HandIn, _mode, endPoint());
        case TaskTarget::ExtraterritorialWarHook:
            return TeamController::get().checkChangeMapAsk(
                task::owned([] { ExtraterritorialWarController::get().requestEnterWar(); }));
        default: return openWindowOfTarget();
    }
}

void TaskStep::talk() const {
    task::stopAutoBattle();
    // The flight does not go through visit, so the two fields that visit would set are set here by
    // hand.
    if (!offersFlight()) return visit(_target.map_id, _target.id, NpcAction::Accept, _mode, endPoint());
    task::state().gotoNpcId = _target.id;
    task::state().gotoNpcAction = NpcAction::Accept;
    const auto fly = [npc = _target] { SceneController::get().playerGotoNpc(npc.map_id, npc.id, {.fly = true}); };
    TaskController::gotoTaskByFly(_row.end_npc_scene, task::owned(fly));
}

void TaskStep::workAtTarget(void (*work)(int id)) const {
    if (offerFlight(_row.end_npc_scene)) return;
    // Runs on arrival, when this step may be gone; it therefore holds copies and not the step
    // itself.
    const auto onArrival = [work, taskId = _row.id, id = _target.id] {
        TaskController::checkNeedPlayAudio(taskId);
        work(id);
    };
    TaskController::gotoTaskPos(_target.map_id, targetPoint(), task::owned(onArrival), _mode);
}

void TaskStep::enterStoryDungeon() const {
    if (!MapTypeUtil::isInNormalMap() || task::model().checkFirstMainTask()) return;
    // A gate needs its map and both coordinates, so (40, 0) counts as none. With a gate the player
    // walks there and enters with 0; without one he enters at once, with 1.
    const bool hasGate = _row.start_npc_scene != 0 && _row.start_posx != 0 && _row.start_posy != 0;
    const auto enter = [hasGate, taskId = _row.id, dupId = _target.id] {
        // Set on entering and not when the walk begins, so a walk that is broken off leaves the
        // field as it was.
        task::state().enterDupTaskId = taskId;
        DupMainController::get().requestEnterDup(dupId, hasGate ? 0 : 1);
    };
    if (!hasGate) return enter();
    TaskController::gotoTaskPos(_row.start_npc_scene, engine::Vec2(_row.start_posx, _row.start_posy),
                                task::owned(enter), _mode);
}

void TaskStep::clearBountyDungeon() const {
    task::state().enterDupTaskId = _row.id;
    if (_row.type == TaskKind::Branch) {
        TaskController::checkNeedPlayAudio(_row.id);
        return DupMainController::get().requestEnterDup(_target.id);
    }
    const auto bounty = ConfigManager::getBountyCfg(_target.index);
    // nth counts from 1, and boss_npc holds the map and then the NPC: {12, 3405} leads to NPC 3405
    // on map 12. A shorter list has no second entry to read, so it ends here with a warning.
    if (!bounty || bounty->boss_npc.size() < 2) return log_warn("bounty {} has no dungeon NPC", _target.index);
    visit(nth(bounty->boss_npc, 1), nth(bounty->boss_npc, 2), NpcAction::EnterBountyDungeon, _mode);
}

// Takes the kinds that pursue has no case for; one that is missing here as well does nothing.
void TaskStep::openWindowOfTarget() const {
    namespace BossPage = BossFamilyConst::ViewIndex;
    switch (_target.event) {
        case TaskTarget::Guild: return GuildController::get().openEnter();
        case TaskTarget::ExpEnd: DupMainController::get().openEnter(DupDefine::ExpType); return;
        case TaskTarget::Explore: return ExploreController::get().openEnter();
        case TaskTarget::MultiDup: return BossFamilyController::get().openEnter(BossPage::DupMultiPlayer);
        case TaskTarget::killBoss: return BossFamilyController::get().openEnter(BossPage::BossFamily);
        case TaskTarget::StressBossDup: return BossFamilyController::get().openEnter(BossPage::StressDup);
        case TaskTarget::PetFight: return PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::PetDungeon);
        case TaskTarget::ExChangeBindGold:
            return PetController::get().openPleasePayView(PetModel::get().getPetData(GOLD_EXCHANGE_PET));
        case TaskTarget::PetView: return PetController::get().openEnter();
        case TaskTarget::PetMerge: PetController::get().openSubView(PetConst::ViewTab::Merge); return;
        case TaskTarget::OpenExtraterritorialWarTask:
            return ExtraterritorialWarController::get().openExtraterritorialTaskMainView(true);
        default: return;
    }
}

bool TaskStep::offersFlight() const {
    // A player who is already in the task's scene gets no offer, even if the task calls for a
    // flight.
    return TaskController::checkNeedFly(_row.id) && !TaskController::checkInTaskScene(_row.id);
}

// After true the caller must return at once, or a walk would start beside the flight. The map only
// goes to gotoTaskByFly; the request sent from the callback carries the task id alone.
bool TaskStep::offerFlight(int mapId) const {
    if (!offersFlight()) return false;
    TaskController::gotoTaskByFly(mapId,
                                  task::owned([taskId = _row.id] { TaskController::reqFlyToTaskTarget(taskId); }));
    return true;
}

engine::Vec2 TaskStep::targetPoint() const {
    return engine::Vec2(_target.xpos, _target.ypos);
}

engine::Vec2 TaskStep::endPoint() const {
    return engine::Vec2(_row.end_posx, _row.end_posy);
}
