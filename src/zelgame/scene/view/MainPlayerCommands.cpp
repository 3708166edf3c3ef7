/*
 * Turns an order to walk, jump, fly, attack or gather into calls on the main player's object, or
 * on the map mover when the goal lies on another map. An attack or a gather first compares the
 * distance with the skill's reach, then acts on the spot or hands over a path together with the
 * deed to do at its end. In those two, false means that no path could be started, while an order
 * dropped for another reason answers true. The player may be absent, so each public command looks
 * at `_view.mainPlayerSo` before it acts.
 */
#include "zelgame/scene/view/MainPlayerCommands.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/scene_view.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerMapMover.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/FightSkillController.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/tip/TipController.h"

namespace {

// How far short of its target's body the main player stops.
constexpr double RUSH_STOP_DISTANCE = 40;
constexpr double TANK_STOP_DISTANCE = 400;

/// Empty when it is near enough already, and nothing when there is no way.
std::optional<std::vector<PathPoint>> findWay(const MainPlayerSo& player, engine::Vec2 point, double radius) {
    const auto points = FindPathUtil::areaFindPath(player.getPosition(), point, false, radius);
    if (!points) return {};
    std::vector<PathPoint> path;
    // Jump steps stay marked as such for a plain walk; chaseAndAttack overwrites both kinds when
    // it rushes.
    for (const auto& step : *points) path.push_back({step.point, step.isJump ? MoveType::Jump : MoveType::Move});
    return path;
}

// The config gives the distance in grid cells, hence the multiplication. An unknown skill yields
// nothing, which both callers take as a reason to drop the order.
std::optional<double> reachOfSkill(int skillId) {
    if (const auto skill = ConfigManager::getSkill(skillId)) return skill->dis * BattleConsts::GRID_LENGTH;
    log_error_once("skill has no config:{}", skillId);
    return {};
}

// Measured to the edge of the target's body, the limit itself excluded: with a reach of 100 and a
// volume of 30, a distance of 129 is within and 130 is not.
bool isWithinReach(const MainPlayerSo& player, const BaseSo& target, double reach) {
    return player.getPosition().distance(target.getPosition()) < reach + target.getVolume();
}

/// Short of the target's body: at least the player's own, so that neither figure stands in the other.
double stopDistanceOf(const MainPlayerSo& player, bool rushes) {
    // A tank's distance is fixed, so the player's drawn volume plays no part in it.
    if (MapTypeUtil::isInAreaWarMap() && AreaWarController::get().isTankState()) return TANK_STOP_DISTANCE;
    // With a drawn volume of 55 a rush stops 55 short, not 40; with one of 25 it stops 40 short.
    return std::max(rushes ? RUSH_STOP_DISTANCE : BattleConsts::FAST_MOVE_EXT_DIS, player.getDrawnVolume());
}

/// Answers whether a way leads there.
bool chaseAndAttack(MainPlayerSo& player, const ActorSo& target, int skillId, double reach) {
    // Whether to rush is settled first, as it decides the stop distance, the kind of step and the
    // skill.
    const bool rushes = player.getCanFastMove(target.getPosition(), target.getVolume() + reach);
    const double stopsWithin = target.getDrawnVolume() + stopDistanceOf(player, rushes);
    auto path = findWay(player, target.getPosition(), stopsWithin);
    // An empty path means that the player already stands within the stop distance, so there is
    // nothing to walk and no chase starts.
    if (!path || path->empty()) return false;
    if (rushes) {
        // Jumps in the path become fast moves too, and the rush skill replaces the one that was
        // asked for.
        for (PathPoint& step : *path) step.moveType = MoveType::FastMove;
        skillId = SkillConsts::RushSkillId;
    }
    player.setTargetID(target.getId());
    player.setRushTargetId(target.getId());
    // The path was searched with the same distance that the move is given, so that both agree on
    // where it ends.
    player.doMovePathAndAttack(std::move(*path), skillId, target.getId(), target.getPosition(), stopsWithin);
    return true;
}

}  // namespace

void MainPlayerCommands::playerRideChange(bool up) {
    if (const auto player = _view.mainPlayerSo) player->appearance().doPlayerRideChange(up);
}

void MainPlayerCommands::playerJumTo(engine::Vec2 point, Callback<> onLanded) {
    const auto player = _view.mainPlayerSo;
    if (player) player->doJump(point, MainPlayerStateUtil::getPlayerIsJumpClassfyState(), std::move(onLanded));
}

void MainPlayerCommands::playerRockerStand() {
    const auto player = _view.mainPlayerSo;
    if (!player) return;
    player->doIdle();
    // The rest of a walk he was stopped on would still be drawn as his road, and shown as a walk under way.
    player->resetMovePath();
}

bool MainPlayerCommands::playerMoveTo(engine::Vec2 point, Callback<> onArrival, double radius) {
    const auto player = _view.mainPlayerSo;
    if (!player) return false;
    // Without a callback this shortcut is skipped, and the path search below gives the answer.
    if (point == player->getPosition() && onArrival) {
        onArrival();
        return false;
    }

    auto path = findWay(*player, point, radius);
    if (!path) return false;
    // Within `radius` already: the callback runs before this returns, and no walk starts.
    if (path->empty()) {
        onArrival();
        return true;
    }
    player->doMovePath(std::move(*path), std::move(onArrival));
    player->appearance().checkShowHorse(point);
    return true;
}

bool MainPlayerCommands::isCurrentMap(int mapId) const {
    return mapId == 0 || mapId == _view.sceneModel().getCurSceneId();
}

bool MainPlayerCommands::playerSnapMapMoveTo(int mapId, engine::Vec2 point, Callback<> onArrival, double radius) {
    if (!_view.mainPlayerSo) return false;
    if (isCurrentMap(mapId)) return playerMoveTo(point, std::move(onArrival), radius);
    // The mover's old journey is dropped before the new one is set.
    _view.mapMover().clearMove();
    return _view.mapMover().moveTo(mapId, point, radius, std::move(onArrival));
}

// On the current map the flight goes to the point itself and `radius` is not used; it counts for a
// flight to another map. That one answers true as soon as it is handed to the map mover.
bool MainPlayerCommands::playerFlySnapMapMove(int mapId, engine::Vec2 point, Callback<> onArrival, double radius) {
    const auto player = _view.mainPlayerSo;
    if (!player) return false;
    if (!isCurrentMap(mapId)) {
        _view.mapMover().clearMove();
        _view.sceneModel().setNeedChangeMapFly();
        _view.mapMover().flyTo(mapId, point, radius, std::move(onArrival));
        return true;
    }
    // The result of getFlyPath is used without a check, so the goal has to be tested beforehand.
    if (!FindPathUtil::isDestPointValid(point)) {
        TipController::get().showMsgOnNode(lang(text::PlaceNotWalkable));
        return false;
    }
    player->doMovePath(FindPathUtil::getFlyPath(player->getPosition(), point), std::move(onArrival));
    return true;
}

// The cases are tried in order: the joystick's direction wins over a target, then come no target,
// a target in reach, and one to chase. A player who may not move and whose target is out of reach
// does nothing, and the answer is still true.
bool MainPlayerCommands::playerAttack(int skillId, const std::string& targetId, bool showTip) {
    const auto player = _view.mainPlayerSo;
    if (!player) return true;
    if (player->getIsInSwimArea()) {
        TipController::get().showMsgOnNode(lang(text::NoAttackWhileSwimming));
        return true;
    }
    const auto reach = reachOfSkill(skillId);
    if (!reach) return true;

    const auto target = _view.getActor(targetId);
    if (const auto ahead = HudController::get().getJoystickPt()) {
        player->doAttack(skillId, *ahead);
    } else if (!target) {
        attackNearest(*player, skillId, showTip);
    } else if (isWithinReach(*player, *target, *reach)) {
        player->setTargetID(targetId);
        player->doAttack(skillId, target->getPosition());
    } else if (!player->isForbidMove()) {
        return chaseAndAttack(*player, *target, skillId, *reach);
    }
    return true;
}

void MainPlayerCommands::attackNearest(MainPlayerSo& player, int skillId, bool showTip) {
    const auto nearest =
        _view.getActor(TargetController::getNearestTargetId(FightSkillController::getSkillRange(skillId)));
    if (nearest) player.setTargetID(nearest->getId());
    if (!nearest && showTip) TipController::get().showMsgOnNode(lang(text::NoTargetInRange));
    // The strike is made even when nobody is in range: doAttack then gets no point, and the target
    // set earlier stays as it is.
    player.doAttack(skillId, nearest ? std::optional(nearest->getPosition()) : std::nullopt);
}

bool MainPlayerCommands::playerGather(const std::string& targetId) {
    const auto player = _view.mainPlayerSo;
    const auto target = _view.getMonster(targetId);
    if (!player || !target) return true;
    const auto vo = target->getVo().as<MonsterVo>();
    if (!TaskController::get().checkTeamTaskCollected(vo->getConfigID())) return true;

    // The reach is that of the skill which the target itself names for collecting.
    const auto reach = reachOfSkill(vo->getCollectSkillId());
    if (!reach) return true;
    if (isWithinReach(*player, *target, *reach)) {
        player->sendGatherCMD(targetId);
        return true;
    }
    // The path leads to the edge of the target's body, closer than gathering demands: with a
    // volume of 30 and a reach of 100, a player nearer than 130 gathers at once, but one who has
    // to walk goes on to 30.
    auto path = findWay(*player, target->getPosition(), target->getVolume());
    if (!path || path->empty()) return false;
    player->doMovePathAndGather(std::move(*path), targetId);
    return true;
}
