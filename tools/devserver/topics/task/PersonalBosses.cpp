#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "schema/task.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskRecords.h"

namespace dev {
namespace {

/// The boss steps out beside the chest, clear of the one who opened it.
constexpr float STEP_OUT = 160;

/// Whether gathering that thing calls up the boss that the task hunts: a bounty's chest is its row's, a branch
/// task's any of the branch chests.
bool callsUp(const TaskRecord& record, int thingId) {
    const TaskContentEntry& target = TaskRecords::targetOf(record);
    if (TaskRecords::isDone(record) || target.event != TaskTarget::BountyKillCollect) return false;
    const int kind = TaskRecords::typeOf(record.task_id);
    if (kind == TaskKind::Branch) return Common::IsInList(TaskDefine::BranchTaskCollectID, thingId);
    const auto bounty = ConfigManager::getBountyCfg(target.index);
    return kind == TaskKind::Bounty && bounty && bounty->collect_id == thingId;
}

}  // namespace

void Tasks::setUpPersonalBosses() {
    Combat& combat = _server.topic<Combat>();
    combat.gathered.connect({this, &Tasks::callUpPersonalBoss});
    combat.monsterKilled.connect({this, &Tasks::onPersonalBossKilled});
}

void Tasks::callUpPersonalBoss(Session& session, Actor& chest) {
    const int thingId = chest.as<MapMonsterRecord>()->tid;
    const auto& held = tasksOf(session).accept_tasks;
    const auto task =
        std::ranges::find_if(held, [thingId](const TaskRecord& record) { return callsUp(record, thingId); });
    if (task == held.end()) return;
    // One at a time: another chest opened meanwhile only yields its loot.
    const std::string& playerId = session.character->id();
    if (const auto boss = _personalBosses[playerId].get(); boss && boss->isAlive()) return;
    const BelongInfo owner{.key = BattleConsts::personType, .value = playerId};
    Monsters& monsters = _server.topic<Monsters>();
    const int bossId = TaskRecords::targetOf(*task).id;
    const auto opener = _server.topic<World>().actorOf(session);
    const Vec2 stand = opener ? monsters.standingBeyond(chest, *opener, bossId) : chest.position;
    Actor& boss = monsters.spawnOn(chest.place(), bossId, stand, 0, owner);
    boss.respawns = false;
    _personalBosses[playerId] = &boss;
}

void Tasks::onPersonalBossKilled(Session& /*killer*/, Actor& boss) {
    const auto owner = Monsters::ownerOf(boss);
    if (!owner || owner->key != BattleConsts::personType) return;
    const std::string playerId = owner->value;
    _personalBosses.erase(playerId);
    if (const auto session = _server.playerOf(playerId))
        count(*session, TaskTarget::BountyKillCollect, boss.as<MapMonsterRecord>()->tid);
}

}  // namespace dev
