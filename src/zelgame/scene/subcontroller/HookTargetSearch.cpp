/*
 * Picks the object that auto-battle should go for next, or null. Outside the area war it gathers
 * candidates, throws out those that fail the checks on kind, reach and attack, and takes an
 * appointed one or else the nearest. The area war has its own fixed order over monsters and
 * players. A search keeps only references to the player and the request, so both must outlive it.
 */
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

// Records without an object in the view are left out, so callers meet no null.
template <class Records>
std::vector<Ptr<BaseSo>> objectsOf(const Records& records) {
    const SceneView& view = *SceneView::instance();
    std::vector<Ptr<BaseSo>> objects;
    for (const auto& [id, record] : records) {
        if (const auto object = view.getObject(id)) objects.push_back(object);
    }
    return objects;
}

bool isListed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Things to gather pass before the checks on life and attack. For an actor in a hide area the
// answer is whether the player is in one too.
bool isSoCanSearch(const BaseSo& object, const HookSearch& wanted) {
    if (object.getObjType() != wanted.kind || isListed(wanted.outOfReachIds, object.getId())) return false;
    if (object.isCollectType()) return true;
    if (object.getVo()->isDead()) return false;
    if (const auto actor = Ptr{&object}.as<const ActorSo>(); actor && actor->getIsInHideArea())
        return MainPlayerStateUtil::getPlayerIsInHideArea();
    return wanted.checksAttack && AttackRules::canAttack(object);
}

// The lowest rank goes first. The record is used as a monster's without a check, so pass only
// monsters.
int areaWarRank(const BaseSo& monster) {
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

// A request uses 0 for any template, so callers test the wanted id against 0 before they compare
// it with this result.
int HookTargetSearch::templateOf(const BaseSo& object) {
    const auto monster = object.getVo().as<MonsterVo>();
    return monster ? monster->getConfigID() : 0;
}

Ptr<BaseSo> HookTargetSearch::find() const {
    if (MapTypeUtil::isInAreaWarMap()) return searchAreaWarTarget();
    switch (_wanted.kind) {
        // Things to gather are looked for among the same records as monsters; the kind check in
        // isSoCanSearch tells them apart.
        case ObjectType::Monster:
        case ObjectType::Collect: {
            if (const auto chosen = choose(monsterCandidates(), _wanted)) return chosen;
            // Those to the sides may all be out of the fight, as the goddess whom a wave besieges is: the player would
            // stand idle beside the wave ahead of him.
            return choose(objectsOf(SceneModel::get().getAllMonsters()), _wanted);
        }
        case ObjectType::Player: return choose(objectsOf(SceneModel::get().getAllPlayers()), _wanted);
        default: log_error("该obj类型不支持搜索,objType:{}", toMask(_wanted.kind)); return nullptr;
    }
}

/// Those to the sides and further off come first, so that the player turns and gathers a crowd.
HookTargetSearch::Objects HookTargetSearch::monsterCandidates() const {
    const auto inside = [this](Sector sector) {
        const engine::Vec2 apex = _player.getPosition();
        return SceneModel::getMonsterTargetsInSector(apex, apex + _player.getDirectionVector(sector.radius),
                                                     sector.degrees);
    };
    // Takes the narrow sector out of the wide one: a monster 500 away straight ahead drops out,
    // while one 800 ahead stays.
    std::vector<int> ids = inside(SECTOR_AROUND);
    filterList(inside(SECTOR_AHEAD), ids);

    Objects candidates;
    for (const int aoiId : ids) {
        const auto object = SceneView::instance()->getActorByAoiid(aoiId);
        if (object && (_wanted.templateId <= 0 || templateOf(*object) == _wanted.templateId))
            candidates.push_back(object);
    }
    // This fallback isn't filtered by template; choose does that.
    return candidates.empty() ? objectsOf(SceneModel::get().getAllMonsters()) : candidates;
}

Ptr<BaseSo> HookTargetSearch::choose(const Objects& candidates, const HookSearch& wanted) const {
    Ptr<BaseSo> nearest;
    double shortest = FARTHEST_TARGET;
    for (const auto object : candidates) {
        if (!isSoCanSearch(*object, wanted)) continue;
        // An appointed object wins at once, whatever its distance and template.
        if (isListed(wanted.appointedIds, object->getId())) return object;
        // The excluded id counts only when no template is wanted.
        const bool competes =
            wanted.templateId > 0 ? templateOf(*object) == wanted.templateId : object->getId() != wanted.excludedId;
        if (const double distance = distanceTo(*object); competes && distance < shortest) {
            nearest = object;
            shortest = distance;
        }
    }
    return nearest;
}

// On foot the order is the first template, players on foot, players in tanks, then any monster. In
// a tank the first search already takes any template, so players come up only when no monster
// qualifies.
Ptr<BaseSo> HookTargetSearch::searchAreaWarTarget() const {
    const bool isTank = AreaWarController::get().isTankState();
    if (const auto monster = searchAreaWarMonster(isTank ? 0 : AREA_WAR_FIRST_TEMPLATE)) return monster;
    if (const auto player = searchAreaWarPlayer(isTank)) return player;
    return searchAreaWarMonster();
}

Ptr<BaseSo> HookTargetSearch::searchAreaWarMonster(int templateId) const {
    Objects monsters = objectsOf(SceneModel::get().getAllMonsters());
    std::erase_if(monsters, [this, templateId](Ptr<BaseSo> monster) {
        return !AttackRules::checkMonsterIsCanAttack(*monster) || isListed(_wanted.outOfReachIds, monster->getId()) ||
               (templateId != 0 && templateOf(*monster) != templateId);
    });
    // Pairs compare by rank before distance: a relive monster at 900, (1, 900), beats a tower at
    // 100, (2, 100).
    const auto order = [this](Ptr<BaseSo> monster) { return std::pair(areaWarRank(*monster), distanceTo(*monster)); };
    const auto first =
        std::min_element(monsters.begin(), monsters.end(), [&](auto a, auto b) { return order(a) < order(b); });
    return first == monsters.end() ? nullptr : *first;
}

Ptr<BaseSo> HookTargetSearch::searchAreaWarPlayer(bool prefersTanks) const {
    // The copy changes the kind, since isSoCanSearch refuses objects of another kind and the
    // request may be for monsters.
    HookSearch wanted = _wanted;
    wanted.kind = ObjectType::Player;
    Objects preferred;
    Objects others;
    for (const auto player : objectsOf(SceneModel::get().getAllPlayers())) {
        const bool isTank = player->getVo().as<PlayerVo>()->getTankType() > 0;
        (isTank == prefersTanks ? preferred : others).push_back(player);
    }
    const auto best = choose(preferred, wanted);
    return best ? best : choose(others, wanted);
}

// Adds up the two axes instead of measuring the straight line: 300 across and 400 down give 700,
// not 500. It serves only to compare candidates.
double HookTargetSearch::distanceTo(const BaseSo& object) const {
    const engine::Vec2 way = object.getPosition() - _player.getPosition();
    return std::abs(way.x) + std::abs(way.y);
}
