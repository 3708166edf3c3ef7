#include "zelgame/scene/subcontroller/HookTargetSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/AttackRules.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

struct Sector {
    double radius;
    double degrees;
};

constexpr Sector SECTOR_AHEAD{700, 120};
constexpr Sector SECTOR_AROUND{1000, 270};
constexpr double FARTHEST_TARGET = 999999;
/// What a player on foot goes for first in the area war.
constexpr int AREA_WAR_FIRST_TEMPLATE = 93002;

template <class Records>
std::vector<Ptr<ActorSo>> actorsOf(const Records& records) {
    const SceneView& view = *SceneView::instance();
    std::vector<Ptr<ActorSo>> actors;
    for (const auto& [id, record] : records) {
        if (const auto actor = view.getActor(id)) actors.push_back(actor);
    }
    return actors;
}

bool isSoCanSearch(const ActorSo& actor, const HookSearch& wanted) {
    if (actor.getObjType() != wanted.kind) return false;
    if (actor.isCollectType()) return true;
    if (actor.getVo()->isDead()) return false;
    if (actor.getIsInHideArea()) return MainPlayerStateUtil::getPlayerIsInHideArea();
    return wanted.checksAttack && AttackRules::canAttack(actor);
}

int areaWarRank(const ActorSo& monster) {
    switch (monster.getVo().as<MonsterVo>()->getType()) {
        case BattleConsts::MONSTER_TYPE_AREAWAR_RELIVE: return 1;
        case BattleConsts::MONSTER_TYPE_AREAWAR_TOWER: return 2;
        case BattleConsts::MONSTER_TYPE_AREAWAR_FLAG: return 3;
        default: return 4;
    }
}

}  // namespace

void HookTargetSearch::filterList(const std::vector<int>& known, std::vector<int>& list) {
    std::erase_if(list, [&](int id) { return std::find(known.begin(), known.end(), id) != known.end(); });
}

int HookTargetSearch::templateOf(const ActorSo& actor) {
    const auto monster = actor.getVo().as<MonsterVo>();
    return monster ? monster->getConfigID() : 0;
}

Ptr<ActorSo> HookTargetSearch::find() const {
    if (MapTypeUtil::isInAreaWarMap()) return searchAreaWarTarget();
    switch (_wanted.kind) {
        case ObjectType::Monster:
        case ObjectType::Collect: return choose(monsterCandidates(), _wanted);
        case ObjectType::Player: return choose(actorsOf(SceneModel::get().getAllPlayers()), _wanted);
        default: log_error("该obj类型不支持搜索,objType:{}", toMask(_wanted.kind)); return nullptr;
    }
}

/// Those to the sides and further off come first, so that the player turns and gathers a crowd.
HookTargetSearch::Actors HookTargetSearch::monsterCandidates() const {
    const auto inside = [this](Sector sector) {
        const engine::Vec2 apex = _player.getPosition();
        return SceneModel::getMonsterTargetsInSector(apex, apex + _player.getDirectionVector(sector.radius),
                                                     sector.degrees);
    };
    std::vector<int> ids = inside(SECTOR_AROUND);
    filterList(inside(SECTOR_AHEAD), ids);

    Actors candidates;
    for (const int aoiId : ids) {
        const auto actor = SceneView::instance()->getActorByAoiid(aoiId).as<ActorSo>();
        if (actor && (_wanted.templateId <= 0 || templateOf(*actor) == _wanted.templateId)) candidates.push_back(actor);
    }
    return candidates.empty() ? actorsOf(SceneModel::get().getAllMonsters()) : candidates;
}

Ptr<ActorSo> HookTargetSearch::choose(const Actors& candidates, const HookSearch& wanted) const {
    const auto& appointed = wanted.appointedIds;
    Ptr<ActorSo> nearest;
    double shortest = FARTHEST_TARGET;
    for (const auto actor : candidates) {
        if (!isSoCanSearch(*actor, wanted)) continue;
        if (std::find(appointed.begin(), appointed.end(), actor->getId()) != appointed.end()) return actor;
        const bool competes =
            wanted.templateId > 0 ? templateOf(*actor) == wanted.templateId : actor->getId() != wanted.excludedId;
        if (const double distance = distanceTo(*actor); competes && distance < shortest) {
            nearest = actor;
            shortest = distance;
        }
    }
    return nearest;
}

Ptr<ActorSo> HookTargetSearch::searchAreaWarTarget() const {
    const bool isTank = AreaWarController::get().isTankState();
    if (const auto monster = searchAreaWarMonster(isTank ? 0 : AREA_WAR_FIRST_TEMPLATE)) return monster;
    if (const auto player = searchAreaWarPlayer(isTank)) return player;
    return searchAreaWarMonster();
}

Ptr<ActorSo> HookTargetSearch::searchAreaWarMonster(int templateId) const {
    Actors monsters = actorsOf(SceneModel::get().getAllMonsters());
    std::erase_if(monsters, [templateId](Ptr<ActorSo> monster) {
        return !AttackRules::checkMonsterIsCanAttack(*monster) ||
               (templateId != 0 && templateOf(*monster) != templateId);
    });
    const auto order = [this](Ptr<ActorSo> monster) { return std::pair(areaWarRank(*monster), distanceTo(*monster)); };
    const auto first =
        std::min_element(monsters.begin(), monsters.end(), [&](auto a, auto b) { return order(a) < order(b); });
    return first == monsters.end() ? nullptr : *first;
}

Ptr<ActorSo> HookTargetSearch::searchAreaWarPlayer(bool prefersTanks) const {
    HookSearch wanted = _wanted;
    wanted.kind = ObjectType::Player;
    Actors preferred;
    Actors others;
    for (const auto player : actorsOf(SceneModel::get().getAllPlayers())) {
        const bool isTank = player->getVo().as<PlayerVo>()->getTankType() > 0;
        (isTank == prefersTanks ? preferred : others).push_back(player);
    }
    const auto best = choose(preferred, wanted);
    return best ? best : choose(others, wanted);
}

double HookTargetSearch::distanceTo(const ActorSo& actor) const {
    const engine::Vec2 way = actor.getPosition() - _player.getPosition();
    return std::abs(way.x) + std::abs(way.y);
}
