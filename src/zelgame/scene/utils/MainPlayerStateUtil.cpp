/*
 * Answers questions about the main player: his state, his path and jumps, whether he may fly to a
 * map and which skill he uses next. It keeps no state of its own; the answers are read from his
 * scene object, the models and the controllers at the time of the call. For the great skills, a
 * whyNo function gives the first objection as a text, and passes turns that into yes or no and
 * shows it if asked.
 */
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/scene_control.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/model/VipModel.h"

namespace MainPlayerStateUtil {
namespace {

constexpr double JUMP_LENGTH = 280;

template <class Object>
bool holdsForPlayer(bool (Object::*test)() const) {
    // Without a main player the answer is false, so a false may mean that he is missing, not that
    // he is in some other state.
    const auto player = SceneQueries::getMainPlayerSo();
    return player && (*player.*test)();
}

/// It clears what lies in between, but only lands on the ground that it left.
engine::Vec2 landingPoint(engine::Vec2 from, engine::Vec2 to) {
    const SceneInfoVo& scene = *SceneQueries::getSceneInfo();
    const bool isSameGround =
        scene.getGridGroup(scene.getGridByPixel(from)) == scene.getGridGroup(scene.getGridByPixel(to));
    // A walkable point on the same ground is taken whatever lies in between. Otherwise the jump
    // ends at the last walkable point of the straight line, or at `to` when nothing stops that
    // line.
    if (isSameGround && FindPathUtil::isDestPointValid(to)) return to;
    return FindPathUtil::findLastValidPoint(from, to).value_or(to);
}

bool canTakeOff() {
    // The first test is needed because getPlayerIsDied is false when there is no main player.
    return getHasMainPlayer() && !getPlayerIsDied() && !ConvoyController::get().isInConvoying() &&
           SceneModel::getMapCanUseFlyShose(SceneModel::get().getCurSceneId());
}

/// Empty when nothing keeps the player from a great skill.
std::string whyNoGreatSkill() {
    // The first objection wins, so the order decides which text the player sees: one who is both
    // swimming and dizzy is told about the swimming.
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player || getPlayerIsDied() || getPlayerIsChangingMap()) return lang(text::SkillNotUsableNow);
    if (player->getIsInSwimArea()) return lang(text::NotWhileSwimming);
    if (player->isDizzyState()) return lang(text::NotWhileDizzy);
    if (player->isForbidSkill() || player->isJumpClassfyState()) return lang(text::SkillNotUsableNow);
    return {};
}

// The reasons of this skill come first, then those it shares with the great skill, so a dead
// player whose skill is cooling is told of the cooling.
std::string whyNoXpSkill() {
    const SkillModel& skills = ModelManager::getModel<SkillModel>();
    if (!skills.getHasSkill(BattleConsts::SKILL_XP_ID)) return lang(text::XpSkillNotLearned);
    if (skills.isSkillCd(BattleConsts::SKILL_XP_ID)) return lang(text::SkillCoolingDown);
    if (MainPlayData::get().anger < ConfigManager::getSystemParam<int>(SkillConsts::XP_SKILL_MAX_ANGER_PARAM_INDEX)) {
        return lang(text::AngerTooLow);
    }
    if (TeamController::get().getSceneFollowState()) return lang(text::BusyFollowingLeader);
    return whyNoGreatSkill();
}

bool passes(const std::string& objection, bool tell) {
    // An empty text stands for consent, so an objection must never be empty.
    if (objection.empty()) return true;
    if (tell) TipController::get().showMsgOnNode(objection);
    return false;
}

}  // namespace

bool getHasMainPlayer() {
    return static_cast<bool>(SceneQueries::getMainPlayerSo());
}

bool getPlayerIsIdle() {
    return holdsForPlayer(&MainPlayerSo::isIdleState);
}

bool getPlayerIsMove() {
    return holdsForPlayer(&MainPlayerSo::isMoveState);
}

bool getPlayerIsRush() {
    return holdsForPlayer(&MainPlayerSo::isRushState);
}

bool getPlayerIsAttack() {
    return holdsForPlayer(&MainPlayerSo::isAttackState);
}

bool getPlayerIsGather() {
    return holdsForPlayer(&MainPlayerSo::isGatherState);
}

bool getPlayerIsFly() {
    return holdsForPlayer(&MainPlayerSo::isFlyState);
}

bool getPlayerIsJumpClassfyState() {
    return holdsForPlayer(&MainPlayerSo::isJumpClassfyState);
}

bool getPlayerIsCloaking() {
    return holdsForPlayer(&MainPlayerSo::isCloakingState);
}

bool getPlayerIsAutoFinding() {
    return holdsForPlayer(&MainPlayerSo::getIsAutoFindingState);
}

bool getPlayerIsInSafeArea() {
    return holdsForPlayer(&MainPlayerSo::getIsInSafeArea);
}

bool getPlayerIsInHideArea() {
    return holdsForPlayer(&MainPlayerSo::getIsInHideArea);
}

bool getPlayerIsInAnswerA() {
    return holdsForPlayer(&MainPlayerSo::getIsInAnswerA);
}

bool getPlayerIsInAnswerB() {
    return holdsForPlayer(&MainPlayerSo::getIsInAnswerB);
}

bool getPlayerIsDied() {
    return holdsForPlayer(&MainPlayerSo::isDiedState);
}

bool getPlayerIsChangingMap() {
    return GameData::get().getIsChangingMap() || holdsForPlayer(&MainPlayerSo::isChangeMapFlyState);
}

bool getPlayerIsHooking() {
    return OnHookController::get().getIsAutoBattle();
}

bool getPlayerIsInPoison() {
    return SceneModel::get().getIsInPoisonArea();
}

std::string getPlayerTargetId() {
    return SceneQueries::getMainPlayerTargetId();
}

std::vector<engine::Vec2> getPlayerMovePath() {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player || player->getMovePath().empty()) return {};
    // The stored path still has the points that lie behind.
    const auto& steps = player->getMovePath();
    // With steps A, B and C and a walk now heading for B, the path is the player's position, B and
    // C. When no step equals the current target, all steps are given.
    const auto current = std::find_if(steps.begin(), steps.end(),
                                      [&](const auto& step) { return step.point == player->getCurMoveTargetPt(); });
    std::vector<engine::Vec2> path{player->getPosition()};
    for (auto step = current == steps.end() ? steps.begin() : current; step != steps.end(); ++step)
        path.push_back(step->point);
    return path;
}

engine::Vec2 getPlayerJumpPointByDir() {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return {};
    return landingPoint(player->getPosition(), player->getPosition() + player->getDirectionVector(JUMP_LENGTH));
}

engine::Vec2 getPlayerJumpPointByPt(engine::Vec2 point) {
    const auto player = SceneQueries::getMainPlayerSo();
    if (!player) return {};
    const engine::Vec2 from = player->getPosition();
    // A point 100 pixels off is used as it is, one 500 off is cut to 280 in the same direction. A
    // point on the player's own spot takes the first branch, so no zero vector is normalised.
    return landingPoint(from,
                        from.distance(point) <= JUMP_LENGTH ? point : from + (point - from).normalized() * JUMP_LENGTH);
}

bool getPlayerCanFlyMap(engine::Vec2 /*point*/, int mapId, bool wantsToFly, bool isFlyGranted) {
    // No wish to fly gives false, and a granted flight gives true before any further check, even
    // the one for a living player.
    if (!wantsToFly || isFlyGranted) return wantsToFly;
    if (!canTakeOff()) return false;
    // Free flight still has to pass the map's own rules below. A player without it who carries one
    // pair of shoes gets true for another map that allows it, but false for the current one or a
    // mapId of 0.
    const bool isFree = ModelManager::getModel<PetModel>().getInfiniteDelivery() || getPlayerVipCanFly();
    // Within a map the client flies by itself, so nobody would take the shoes.
    if (mapId == 0 || mapId == SceneModel::get().getCurSceneId()) return isFree;
    if (!ConfigManager::getScene(mapId) || !SceneModel::getMapCanFlyIn(mapId) || !SceneModel::getMapLevEnough(mapId))
        return false;
    return isFree || ModelManager::getModel<BagModel>().getCntByItemTId(FLY_SHOES_ITEM_ID) > 0;
}

bool getPlayerVipCanFly() {
    // canTakeOff is part of the answer, so a VIP level of 1 is not enough for a dead or convoying
    // player.
    return ModelManager::getModel<VipModel>().getVipLv() >= 1 && canTakeOff();
}

std::optional<int> getPlayerCurSkillId() {
    if (!getHasMainPlayer() || holdsForPlayer(&MainPlayerSo::isForbidSkill)) return {};
    const SkillModel& skills = ModelManager::getModel<SkillModel>();
    // A war cart fires its cannon, as its fire button does, in place of the character's skills, which do not reach
    // from where a cart stops short of its target.
    if (MapTypeUtil::isInAreaWarMap() && AreaWarController::get().isTankState()) {
        // A cart without a config gives no skill at all instead of falling through to the
        // character's.
        const auto tank = AreaWarController::getModel().getTankCfg();
        return tank ? std::optional(tank->attack_skill) : std::nullopt;
    }
    if (getPlayerIsHooking()) {
        // The list is in order of preference and may hold cooling skills, so the first that is
        // ready wins. Normal attacks are passed over here, as they are the fallback below, also
        // for a fight by hand.
        for (const int id : OnHookController::get().getAutoSkillList()) {
            const int position = SkillModel::getSkillPosById(id);
            if (position == SkillModel::NORMAL_ATTACK_POS || skills.isSkillCd(id)) continue;
            // The skill at this position has more conditions than its cooldown, such as not
            // swimming; when they fail, the next in the list is tried.
            if (position != SkillConsts::SKILL_POS_4 || getSkill4CanPlay()) return id;
        }
    }
    return skills.getCanUseNormalSkillId();
}

bool getXpSkillCanPlay(bool tell) {
    return passes(whyNoXpSkill(), tell);
}

bool getSkill4CanPlay(bool tell) {
    return passes(whyNoGreatSkill(), tell);
}

}  // namespace MainPlayerStateUtil
