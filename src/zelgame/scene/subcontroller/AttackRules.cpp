/*
 * Decides whether the main player may attack or choose a target, and gives the reason when there
 * is one to tell. judgeAttack sends monsters to their own check, and players and pets through
 * opponentBehind to the checks for heroes: first the general bars, then the kind of map, then the
 * PK mode or camp. Each step returns a Verdict, which tell turns into a message. Choosing a target
 * runs through a separate and looser path that shares the lower checks.
 */
#include "zelgame/scene/subcontroller/AttackRules.h"

#include "core/GameConsts.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/scene_control.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace AttackRules {
namespace {

using enum Verdict;

// Both sides must have reached it: level 30 passes, 29 does not.
constexpr int MIN_PK_LEVEL = 30;

/// A player who is the target, or whose pet is.
struct Opponent {
    // Both members are references into the scene, so an Opponent must not be kept beyond the check
    // that made it.
    const ActorSo& object;
    const PlayerVo& record;
};

std::optional<Opponent> opponentBehind(const BaseSo& target) {
    const auto pet = target.getVo().as<PetVo>();
    // A pet is judged by its master: his guild, team, camp, level and safe area count, not the
    // pet's own.
    const auto player = SceneQueries::getActorSo(pet ? pet->getMasterId() : target.getId());
    const auto record = player ? player->getVo().as<PlayerVo>() : nullptr;
    // Also empty when a pet's master is not in the scene, and the callers then refuse.
    if (!record) return {};
    return Opponent{*player, *record};
}

bool isGuildMate(const Opponent& target) {
    const std::string& guildId = MainPlayData::get().guildId;
    // Without the first test, two players who both have no guild could pass for guild mates.
    return !isNoId(guildId) && target.record.getGuildId() == guildId;
}

bool isTeamMate(const Opponent& target) {
    return TeamController::get().isTeamer(target.record.getId());
}

bool isOpposingCamp(int camp) {
    const int ownCamp = MainPlayData::get().camp;
    // A main player without a camp opposes nobody. One with a camp opposes every other value,
    // CAMP_NIL included.
    return ownCamp > BattleConsts::CAMP_NIL && camp != ownCamp;
}

Verdict checkIsInSafeArea(const Opponent& target, bool ignoreSafeArea = false) {
    // Shelter works both ways: it is enough that one of the two stands in a safe area.
    const bool isSheltered = target.object.getIsInSafeArea() || MainPlayerStateUtil::getPlayerIsInSafeArea();
    return isSheltered && !ignoreSafeArea ? SafeArea : Allowed;
}

Verdict checkIsCanBePKByForecePKModel(const Opponent& target, bool ignoreSafeArea = false) {
    // Allies are refused before the safe area is looked at, so ignoreSafeArea never opens the way
    // to them.
    return isGuildMate(target) || isTeamMate(target) ? Ally : checkIsInSafeArea(target, ignoreSafeArea);
}

Verdict checkCanBePKByCustomSetting(const Opponent& target, bool ignoreSafeArea) {
    const MainPlayData& player = MainPlayData::get();
    // The order decides which reason is told: with both settings on, a teammate from the own guild
    // gives Teammate.
    if (player.customPkMode_Team && isTeamMate(target)) return Teammate;
    if (player.customPkMode_Guild && isGuildMate(target)) return GuildMember;
    if (player.customPkMode_Friend && ModelManager::getModel<FriendModel>().isMyFriend(target.record.getId()))
        return Friend;
    if (player.customPkMode_SameServer && target.record.getMasterServerId() == player.masterServerId) return SameServer;
    return checkIsInSafeArea(target, ignoreSafeArea);
}

Verdict checkIsCanBePKByPKModel(const Opponent& target, bool ignoreSafeArea = false) {
    switch (MainPlayData::get().pkMode) {
        case GameConsts::PK_MODE_PEACE: return PeaceMode;
        case GameConsts::PK_MODE_ALL: return checkIsInSafeArea(target, ignoreSafeArea);
        case GameConsts::PK_MODE_FORECE: return checkIsCanBePKByForecePKModel(target, ignoreSafeArea);
        case GameConsts::PK_MODE_CUSTOM: return checkCanBePKByCustomSetting(target, ignoreSafeArea);
        default: return Allowed;
    }
}

Verdict checkIsCanBePKByCamp(const Opponent& target) {
    // A sheltered enemy gives Refused here and not SafeArea, so tell stays silent about it.
    return isOpposingCamp(target.record.getCamp()) && checkIsInSafeArea(target) == Allowed ? Allowed : Refused;
}

Verdict checkIsCanBePKByPeakCompetition(const Opponent& target) {
    using namespace MapTypeUtil;
    // The preparation follows the player's PK mode; after it the stage sets the rule, whatever
    // mode the player has chosen.
    if (isInPeakCompetitionPrepare()) return checkIsCanBePKByPKModel(target);
    if (isInPeakCompetitionForcePKMode()) return checkIsCanBePKByForecePKModel(target);
    if (isInPeakCompetitionAllPKMode() || isInPeakCompetitionSingleCombat()) return checkIsInSafeArea(target);
    return Refused;
}

Verdict judgeByMapKind(const Opponent& target, bool ignoreSafeArea) {
    using namespace MapTypeUtil;
    if (isInSafeMap()) return SafeArea;
    // Only these maps pass ignoreSafeArea on. In the kinds below, a safe area counts even if the
    // caller asked to ignore it.
    if (isInNormalMap() || isInBoss() || isInBossFamily()) return checkIsCanBePKByPKModel(target, ignoreSafeArea);
    if (isInHuaShan()) return checkIsInSafeArea(target);
    if (isInAreaWarMap()) return checkIsCanBePKByCamp(target);
    if (isInPeakCompetition()) return checkIsCanBePKByPeakCompetition(target);
    if (isInExtraterritorialWar()) return checkIsCanBePKByPKModel(target);
    // A kind of map that is not listed allows no fighting between players.
    return Refused;
}

Verdict checkHeroIsCanAttack(const Opponent& target, bool ignoreSafeArea) {
    const MainPlayData& player = MainPlayData::get();
    if (target.record.isMainPlayerType()) return Refused;
    // Only a player who is set to attack everyone is told why; in the other modes the refusal is
    // silent.
    if (SceneModel::get().getCurMapIsSafe()) return player.pkMode == GameConsts::PK_MODE_ALL ? SafeArea : Refused;
    if (target.record.isDead() || target.object.isCloakingState()) return Refused;
    // Comes after the silent refusals, so a dead or cloaked target never brings up the level
    // message.
    if (target.record.getLevel() < MIN_PK_LEVEL || player.level < MIN_PK_LEVEL) return LevelTooLow;
    return judgeByMapKind(target, ignoreSafeArea);
}

std::string reasonOf(Verdict verdict) {
    switch (verdict) {
        case LevelTooLow: return lang(text::PkLevelTooLow);
        case SafeArea: return lang(text::NoPkInSafeArea);
        case PeaceMode: return lang(text::NoPkInPeaceMode);
        case Ally: return lang(text::CannotAttackAlly);
        case Teammate: return lang(text::CannotAttackTeammate);
        case GuildMember: return lang(text::CannotAttackGuildMember);
        case Friend: return lang(text::CannotAttackFriend);
        case SameServer: return lang(text::CannotAttackSameServer);
        default: return {};
    }
}

}  // namespace

Verdict judgeAttack(const BaseSo& target, bool ignoreSafeArea) {
    if (target.getVo()->isDead()) return Refused;
    // Things to gather or smash need no camp or PK test; only being dead rules them out.
    if (target.isCollectType() || target.isThingType()) return Allowed;
    if (!target.isPlayerType() && !target.isPetType()) return checkMonsterIsCanAttack(target) ? Allowed : Refused;
    const auto opponent = opponentBehind(target);
    return opponent ? checkHeroIsCanAttack(*opponent, ignoreSafeArea) : Refused;
}

void tell(Verdict verdict) {
    // Allowed and Refused have no text, so nothing pops up for them.
    if (const std::string reason = reasonOf(verdict); !reason.empty()) TipController::get().showMsgOnNode(reason);
}

bool checkMonsterIsCanAttack(const BaseSo& target) {
    const auto monster = target.getVo().as<MonsterVo>();
    if (!monster || !target.isMonsterType() || monster->isDead()) return false;
    // A robot is settled by its own flag, before the rules for map and camp.
    if (target.isRobotType()) return monster->getCanbeAttacked();
    if (monster->getType() == BattleConsts::MONSTER_TYPE_GODDESS) return false;
    // Here the camp alone decides, so a main player without a camp can attack no monster that gets
    // this far.
    if (MapTypeUtil::isInMulDup()) return isOpposingCamp(monster->getCamp());
    if (!MapTypeUtil::isInAreaWarMap()) return true;
    // In the territory war another camp is not enough: the controller must also have the building
    // open to attack.
    return !isOwnCampMonster(target) && AreaWarController::get().isBuildCanAttack(target.getId());
}

bool isOwnCampMonster(const BaseSo& target) {
    const auto monster = target.getVo().as<MonsterVo>();
    // Outside the territory war this is false for every monster, whatever its camp.
    return monster && MapTypeUtil::isInAreaWarMap() && monster->getCamp() == MainPlayData::get().camp;
}

bool checkTargetCanChooseCondition(const BaseSo& target) {
    const auto actor = Ptr{&target}.as<const ActorSo>();
    if (!actor || isOwnCampMonster(target)) return false;
    if (actor->getIsInHideArea()) return MainPlayerStateUtil::getPlayerIsInHideArea();
    if (actor->isCloakingState()) return false;
    // Though dressed as a player, a robot does not go through the PK rules below.
    if (target.isRobotType()) return target.getVo().as<MonsterVo>()->getCanbeAttacked();
    if (!target.isPlayerType() && !target.isPetType()) return true;

    const auto opponent = opponentBehind(target);
    if (!opponent) return false;
    if (MapTypeUtil::isInHuaShan()) return checkIsInSafeArea(*opponent) == Allowed;
    if (MapTypeUtil::isInAreaWarMap()) return checkIsCanBePKByCamp(*opponent) == Allowed;
    // Level is not tested on this path. In the mode that attacks everyone, a level 20 player
    // outside the safe areas can be chosen, yet judgeAttack answers LevelTooLow.
    return checkIsCanBePKByPKModel(*opponent) == Allowed;
}

}  // namespace AttackRules
