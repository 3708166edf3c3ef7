/*
 * Turns server reports of moves, casts and gathering into calls on the actors that the view holds,
 * looked up by id. A reported walk becomes a path for its actor. A cast goes through `showAttack`,
 * which sets the attacker's target and starts its attack, and then to the skill view for the hits.
 * Nothing is remembered here between calls.
 */
#include "zelgame/scene/view/ServerActions.h"

#include <algorithm>

#include "protocol/BattleProtocol.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/ObjectVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/PetSo.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"

namespace {

/// A shorter lunge is not worth a move.
constexpr float MIN_LUNGE = 30;

// Gives each point of the report the same move type. `actor` may be empty, so callers pass on
// their lookup unchecked.
void walkReportedPath(Ptr<ActorSo> actor, MoveType moveType, const ServerActions::Points& points) {
    if (!actor) return;
    std::vector<PathPoint> path;
    path.reserve(points.size());
    for (const engine::Vec2 point : points) path.push_back({point, moveType});
    actor->doMovePath(std::move(path));
}

}  // namespace

// The main player and its pet walk as their own client tells them, and a report of their walk is none to follow.

void ServerActions::onServerPlayermove(const std::string& id, MoveType moveType, const Points& points) {
    const auto player = _view.getPlayer(id);
    if (player && player->isMainPlayerType()) return;
    // A player's reported flight is walked as a jump; other types pass unchanged.
    walkReportedPath(player, moveType == MoveType::Fly ? MoveType::Jump : moveType, points);
}

void ServerActions::onServerPetmove(const std::string& id, MoveType moveType, const Points& points) {
    const auto pet = _view.getPet(id);
    if (pet && pet->isMainPetType()) return;
    walkReportedPath(pet, moveType, points);
}

void ServerActions::onServerMonstermove(const std::string& id, MoveType moveType, const Points& points) {
    walkReportedPath(_view.getMonster(id).as<ActorSo>(), moveType, points);
}

// Unlike a reported walk, this moves the main player too. The path starts where the player stands
// in the view, and `onArrival` is not called when the player is not found.
void ServerActions::playerFly(const std::string& id, engine::Vec2 point, Callback<> onArrival) {
    const auto player = _view.getPlayer(id);
    if (player) player->doMovePath(FindPathUtil::getFlyPath(player->getPosition(), point), std::move(onArrival));
}

void ServerActions::onServerBattleSeeskill(const SeenSkill& seen, const std::vector<HitRecord>& hits) {
    // The main player and its pet have shown their own casts already.
    const auto attacker = _view.getActor(seen.attackerId);
    if (attacker && !attacker->isMainPlayerType() && !attacker->isMainPetType()) showAttack(*attacker, seen, hits);
    // Outside the condition above, so the hits are passed on even when the attacker is not in the
    // view or its cast was skipped.
    _view.skillView().playHurtSkill(seen.skillId, seen.attackerId, hits, seen.attackerPoint, seen.targetPoint);
}

void ServerActions::showAttack(ActorSo& attacker, const SeenSkill& seen, const std::vector<HitRecord>& hits) {
    std::vector<std::string> hitIds(hits.size());
    // The transform writes over existing elements, so `hitIds` must already be as long as `hits`.
    std::ranges::transform(hits, hitIds.begin(), &HitRecord::id);

    engine::Vec2 aim = seen.targetPoint;
    // With no target the reported point is the aim, unless the main player is among the hits: then
    // it is where that player stands now, which may differ from the report.
    if (isNoId(seen.targetId)) {
        attacker.resetTargetID();
        const auto player = _view.mainPlayerSo;
        if (player && std::ranges::count(hitIds, player->getId()) > 0) aim = player->getPosition();
    } else {
        attacker.setTargetID(seen.targetId);
    }

    // Measured before `doAttack` receives the forward point. From (100, 100), a forward point of
    // (130, 100) is exactly 30 away and lunges; (120, 100) does not.
    const bool lunges = SkillConsts::NormalSkillIdDic.contains(seen.skillId) && !attacker.isRobotType() &&
                        seen.forwardPoint.distance(attacker.getPosition()) >= MIN_LUNGE;
    attacker.doAttack(seen.skillId, aim, {}, lunges ? std::optional(seen.forwardPoint) : std::nullopt);
    if (!lunges && attacker.isPlayerType()) attacker.setAttackMovePt(seen.attackerPoint);
    // Only the effect depends on a render object; the target and the attack are set without one.
    if (attacker.getRo()) doPlaySkillEffect(seen.skillId, attacker, hitIds);
}

// The player learns whether the gathering still runs: at server time 990 an `endTime` of 1000
// gives true, and 990 gives false.
void ServerActions::onServerBattleSing(const std::string& actorId, const std::string& targetId, std::int64_t endTime) {
    const auto actor = _view.getActor(actorId);
    if (!actor || !actor->isMainPlayerType()) return;
    if (const auto player = actor.as<MainPlayerSo>())
        player->onGatherAnswered(targetId, endTime > GameData::get().getServerTime());
}

void ServerActions::doPlaySkillEffect(int skillId, ActorSo& attacker, const std::vector<std::string>& targetIds) {
    _view.skillView().playSkill(skillId, attacker, targetIds);
}

void ServerActions::doPlayHitedEffect(const std::vector<std::string>& targetIds, int hitEffectId, Ptr<ActorSo> attacker,
                                      int skillId) {
    _view.skillView().playTargetEffect(targetIds, hitEffectId, attacker, skillId);
}
