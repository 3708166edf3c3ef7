/*
 * Answers whom a skill, auto-battle, the tab choice or an attack without a target goes for. The
 * searches by shape or circle give area ids, which SceneView turns into actors; an id without an
 * actor is passed over. What may be struck is left to AttackRules, and the search for auto-battle
 * to HookTargetSearch. The scene is read afresh at each call; of the methods here, getTabTarget
 * alone carries something over to the next call, its index.
 */
#include "zelgame/scene/subcontroller/TargetController.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/AttackRules.h"
#include "zelgame/scene/subcontroller/HookTargetSearch.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

using AoiIds = SceneRangeQueries::AoiIds;

constexpr double TAB_RANGE = 400;
constexpr int DEFAULT_SECTOR_DEGREES = 120;
constexpr int CENTERED_ON_TARGET = 2;
// A strip that ends in a circle, in grid cells.
constexpr int RECT_CIRCLE_LENGTH = 3;
constexpr int RECT_CIRCLE_WIDTH = 5;
constexpr int RECT_CIRCLE_GAP = 4;
constexpr int RECT_CIRCLE_RADIUS = 5;

constexpr double cellsToPixels(int cells) {
    return static_cast<double>(cells) * BattleConsts::GRID_LENGTH;
}

// The point lies `reach` from the caster, however near or far the target is: only its direction
// counts. Without a target, or with one on the caster's very spot, where there is no direction to
// normalise, the caster's facing is used.
engine::Vec2 aimPoint(const ActorSo& caster, Ptr<const BaseSo> target, double reach) {
    const engine::Vec2 from = caster.getPosition();
    if (!target || target->getPosition() == from) return from + caster.getDirectionVector(reach);
    return from + (target->getPosition() - from).normalized() * static_cast<float>(reach);
}

AoiIds findInRectCircle(const ActorSo& caster, Ptr<const BaseSo> target) {
    const engine::Vec2 aim = aimPoint(caster, target, cellsToPixels(RECT_CIRCLE_LENGTH));
    AoiIds ids = SceneModel::getSkillTargetsInSkewRect(caster.getPosition(), aim, cellsToPixels(RECT_CIRCLE_WIDTH));
    // The gap runs along the caster's facing, not along the line to the target. When he faces the
    // target, the centre lies 3 + 4 = 7 cells from him.
    const engine::Vec2 centre = aim + caster.getDirectionVector(cellsToPixels(RECT_CIRCLE_GAP));
    AoiIds inCircle = SceneModel::getSkillTargetsInCircle(centre, cellsToPixels(RECT_CIRCLE_RADIUS));
    HookTargetSearch::filterList(ids, inCircle);
    ids.insert(ids.end(), inCircle.begin(), inCircle.end());
    return ids;
}

AoiIds findInSkillArea(const SkillRow& skill, const ActorSo& caster, Ptr<const BaseSo> target) {
    using namespace BattleConsts;
    const engine::Vec2 from = caster.getPosition();
    const double reach = cellsToPixels(skill.radius);
    switch (skill.range) {
        case SKILL_RANGE_NIL: return {};
        case SKILL_RANGE_ALL: return SceneModel::get().getAllAoiList();
        case SKILL_RANGE_RECT_CIRCLE: return findInRectCircle(caster, target);
        // Centred on the target only when the skill asks for it and there is one, otherwise on the
        // caster.
        case SKILL_RANGE_CIRCLE:
            return SceneModel::getSkillTargetsInCircle(
                target && skill.center == CENTERED_ON_TARGET ? target->getPosition() : from, reach);
        case SKILL_RANGE_RECTANGLE:
            return SceneModel::getSkillTargetsInSkewRect(
                from, aimPoint(caster, target, reach),
                cellsToPixels(skill.width != 0 ? skill.width : SKILL_RANGE_RECTANGLE_VALUE));
        case SKILL_RANGE_SECTOR:
            return SceneModel::getSkillTargetsInSector(from, aimPoint(caster, target, reach),
                                                       skill.angle != 0 ? skill.angle : DEFAULT_SECTOR_DEGREES);
        default: log_error("wrong range {}", skill.range); return {};
    }
}

AoiIds findWithinTabRange(ObjectType kind, engine::Vec2 centre) {
    if (kind == ObjectType::Player) return SceneModel::getTargetsPlayerInCircle(centre, TAB_RANGE);
    if (kind == ObjectType::Pet) return SceneModel::getTargetsPetInCircle(centre, TAB_RANGE);
    return SceneModel::getTargetsMonsterInCircle(centre, TAB_RANGE);
}

}  // namespace

// The target must not be null. The verdict is worked out once, so the tip and the answer agree.
bool TargetController::checkIsTargetCanAttack(Ptr<const BaseSo> target, bool showTip, bool ignoreSafeArea) {
    const AttackRules::Verdict verdict = AttackRules::judgeAttack(*target, ignoreSafeArea);
    if (showTip) AttackRules::tell(verdict);
    return verdict == AttackRules::Verdict::Allowed;
}

SkillTargets TargetController::getTargetList(int skillId, Ptr<ActorSo> caster) {
    if (!caster) caster = SceneQueries::getMainPlayerSo();
    const auto skill = ConfigManager::getSkill(skillId);
    if (!caster || !skill) return {};
    // A player steering with the joystick strikes where he faces, so his current target is left
    // out, both as a sure hit and as the aim of the area.
    const bool isSteered = caster->isMainPlayerType() && HudController::get().isJoystickStartMove();
    const Ptr<BaseSo> target = isSteered ? nullptr : caster->getTargetObject();

    SkillTargets hit;
    if (target) hit.targets.push_back(target->getId());
    // The current target counts towards num: with num 1 it is the whole answer, and neither others
    // nor things are looked for; with num 3 two more may join it.
    if (countOf(hit.targets) >= skill->num) return hit;
    for (const int aoiId : findInSkillArea(*skill, *caster, target)) {
        const auto object = SceneView::instance()->getActorByAoiid(aoiId);
        if (!object || object.get() == caster.get() || object.get() == target.get()) continue;
        // Things are listed apart and do not use up num, so the loop runs on after the targets are
        // full.
        if (object->isThingType()) {
            hit.things.push_back(object->getId());
        } else if (countOf(hit.targets) < skill->num && AttackRules::canAttack(*object)) {
            hit.targets.push_back(object->getId());
        }
    }
    return hit;
}

std::string TargetController::getNearestTargetId(double radius) {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return {};
    const auto nearest =
        SceneView::instance()->getActorByAoiid(SceneModel::getNearestMonsterId(player->getPosition(), radius));
    // Only the single nearest monster is judged. When it is of the player's own camp or a goddess,
    // the answer is empty, and one farther off is not tried.
    if (!nearest || AttackRules::isOwnCampMonster(*nearest)) return {};
    const auto monster = nearest->getVo().as<MonsterVo>();
    return monster && monster->getType() != BattleConsts::MONSTER_TYPE_GODDESS ? monster->getId() : std::string();
}

Ptr<BaseSo> TargetController::getOnHookTarget(const HookSearch& search) {
    const auto player = SceneQueries::getMainPlayerSo();
    return player ? HookTargetSearch(*player, search).find() : nullptr;
}

std::string TargetController::getGatherTarget(int templateId) {
    const auto monster = getModel().getMonsterByConfigId(templateId);
    return monster ? monster->getId() : std::string();
}

Ptr<ActorSo> TargetController::getTabTarget(const std::vector<ObjectType>& kinds) {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return nullptr;
    std::vector<Ptr<ActorSo>> choices;
    for (const ObjectType kind : kinds) {
        for (const int aoiId : findWithinTabRange(kind, player->getPosition())) {
            const auto actor = SceneView::instance()->getActorByAoiid(aoiId).as<ActorSo>();
            if (actor && !actor->isMainPetType() && AttackRules::checkTargetCanChooseCondition(*actor)) {
                choices.push_back(actor);
            }
        }
    }
    // The index is a place in a list gathered anew at each call, so it can outrun a list that has
    // shrunk. With three choices the calls take places 1, 2 and 3; the index is then 4, and 3 < 4
    // sets it back to 1.
    if (countOf(choices) < _tabIndex) _tabIndex = 1;
    const auto choice = findNth(choices, _tabIndex++);
    return choice ? *choice : nullptr;
}
