// What wounds and kills do in the territory war: the buildings that stand and fall, who may hurt whom, the scores and
// war resource that they earn, and the camps' numbers that everyone inside hears.
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Server.h"
#include "devserver/topics/areaWar/WarField.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "schema/monster.h"
#include "schema/territory_war.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using AreaWarConst::SceneKey;
using AreaWarConst::ValueKey;

// Holds for bots only; players get their place from revivePoint or middleRevivePoint.
constexpr double REVIVE_SECONDS = 5;
constexpr std::int64_t KILL_SCORE = 10, KILL_RESOURCE = 20;
constexpr std::int64_t TOWER_SCORE = 50, TOWER_RESOURCE = 30;
constexpr std::int64_t TOTEM_SCORE = 30, TOTEM_RESOURCE = 20;
/// The tank level rises one step for this much personal score.
constexpr std::int64_t SCORE_A_TANK_LEVEL = 300;
// Reached at 600 points; a higher score does not raise the level further.
constexpr int TOP_TANK_LEVEL = 3;

/// A pet fights for its master.
std::string ownerIdOf(const Actor& actor) {
    // Without a session a pet answers under its own id, which no fighter has, so its deeds are
    // credited to nobody.
    const Ptr<Session> session = actor.session;
    return std::holds_alternative<MapPetRecord>(actor.record) && session ? session->character->id() : actor.id;
}

int enemyOf(int camp) {
    return camp == AreaWarConst::One ? AreaWarConst::Other : AreaWarConst::One;
}

int sceneKey(SceneKey key) {
    return static_cast<int>(key);
}

}  // namespace

void WarField::placeBuildings() {
    for (const TerritoryBuildRow& row : ConfigManager::getTerritoryWarBuildConfig()) {
        const auto monster = conf(table::monster).find(row.mon_tid);
        // A row whose monster is not in the table puts up nothing, and the war goes on without
        // that building.
        if (!monster) continue;
        const std::int64_t life = Monsters::lifeOf(row.mon_tid);
        Actor& actor = world().add(
            {.mapId = MAP,
             .copy = _copy,
             .position = {row.x, row.y},
             .hp = life,
             .maxHp = life,
             .defense = monster->level,
             .record = MapMonsterRecord{.camp = row.camp, .tid = row.mon_tid, .type = monster->type, .is_attacked = 1},
             .home = {row.x, row.y}});
        // buildingOf finds a building by monId and hands out pointers into this vector, so adding
        // to it later could leave such pointers dangling. hpMax is kept here because the actor may
        // be removed.
        _buildings.push_back({.id = row.id,
                              .type = row.type,
                              .camp = row.camp,
                              .protect = row.protect_coefficient,
                              .hpMax = life,
                              .actor = &actor,
                              .monId = actor.id});
    }
}

Ptr<WarBuilding> WarField::buildingOf(const Actor& actor) {
    const auto found = std::ranges::find(_buildings, actor.id, &WarBuilding::monId);
    return found == _buildings.end() ? nullptr : Ptr(&*found);
}

Ptr<const WarBuilding> WarField::buildingOf(const Actor& actor) const {
    const auto found = std::ranges::find(_buildings, actor.id, &WarBuilding::monId);
    return found == _buildings.end() ? nullptr : Ptr(&*found);
}

bool WarField::shields(const Actor& caster, const Actor& target) const {
    // False here means only that this field has no say, not that the wound is allowed elsewhere.
    if (_copy == 0 || caster.place() != place() || target.place() != place()) return false;
    // During the lock and after the end nobody in the copy can be wounded, whatever the camps.
    if (isOver() || _server.now() < _lockUntil) return true;
    const std::string casterId = ownerIdOf(caster);
    const auto attacker = _fighters.find(casterId);
    if (attacker == _fighters.end()) return false;
    const int camp = attacker->second.camp;
    if (const auto building = buildingOf(target)) {
        // The totem's owner changes during the war, so it is read from _totemCamp. At the start
        // that is 0, which matches neither camp, and both may attack it.
        const int owner = building->type == AreaWarConst::Totem ? _totemCamp : building->camp;
        // A building with protect 30 is shielded while the coefficient is 20 and open as soon as
        // it is 30.
        return owner == camp || building->protect > _destroyK;
    }
    const auto victim = _fighters.find(target.id);
    return victim != _fighters.end() && victim->second.camp == camp;
}

bool WarField::givesSkill(const Actor& player, int skillId) const {
    if (_copy == 0 || player.place() != place()) return false;
    const auto found = _fighters.find(player.id);
    // The row depends on the tank's level as well, so a rise in score during the ride can change
    // which skills count.
    const auto tank = found == _fighters.end() || found->second.tankType == 0
                          ? nullptr
                          : tankRowOf(found->second.tankType, found->second.tankLv);
    return tank && (tank->attack_skill == skillId || tank->defend_skill == skillId);
}

std::optional<Vec2> WarField::revivePoint(const Actor& actor) const {
    if (_copy == 0 || actor.place() != place()) return std::nullopt;
    const auto found = _fighters.find(actor.id);
    if (found == _fighters.end()) return std::nullopt;
    return world().randomPointNear(MAP, baseOf(found->second.camp), BASE_SPREAD);
}

std::optional<Vec2> WarField::middleRevivePoint(const Actor& actor) const {
    // As long as nobody has taken the totem there is no middle point, for either camp.
    if (_copy == 0 || actor.place() != place() || _totemCamp == 0) return std::nullopt;
    const auto found = _fighters.find(actor.id);
    if (found == _fighters.end() || found->second.camp != _totemCamp) return std::nullopt;
    const auto totem = std::ranges::find(_buildings, static_cast<int>(AreaWarConst::Totem), &WarBuilding::type);
    if (totem == _buildings.end() || !totem->actor) return std::nullopt;
    return world().randomPointNear(MAP, totem->actor->position, BASE_SPREAD);
}

void WarField::onWounded(Actor& caster, Actor& target) {
    // The target's life is read as it stands after the blow. Nothing counts once the war is over,
    // so no score is added after the payout.
    if (_copy == 0 || target.place() != place() || isOver()) return;
    if (const auto building = buildingOf(target)) return onBuildingHit(*building, caster);
    // Wounds to a fighter earn nothing; only his fall is scored.
    if (!target.isAlive()) onFighterDown(target, caster);
}

void WarField::onBuildingHit(WarBuilding& building, Actor& caster) {
    switch (building.type) {
        case AreaWarConst::Flag: return onFlagHit(building);
        case AreaWarConst::Totem: return onTotemHit(*building.actor, caster);
        // Any type other than flag and totem is handled as a tower.
        default: return onTowerHit(building, caster);
    }
}

void WarField::onFlagHit(const WarBuilding& flag) {
    // Sent before finish, so that those inside hear of the flag's last life ahead of the result.
    tellAll(SC_TERRITORY_WAR_SCENE_UPDATE_VALUE{
        {{.key = sceneKey(SceneKey::FlagHp), .camp = flag.camp, .value = flag.actor->hp}}});
    if (!flag.actor->isAlive()) finish(enemyOf(flag.camp));
}

// The totem falls to the camp that broke it, and stands again at once.
void WarField::onTotemHit(Actor& totem, Actor& caster) {
    if (totem.isAlive()) return tellAll(SC_TERRITORY_WAR_TOTEM_HP_UPDATE{totem.hp});
    const std::string casterId = ownerIdOf(caster);
    const auto taker = fighter(casterId);
    if (!taker) return;
    // Refilled before the packets below, which tell everyone the new holder and the full life. The
    // actor's camp is changed along with _totemCamp, so that figure and rules agree.
    totem.hp = totem.maxHp;
    _totemCamp = taker->camp;
    totem.as<MapMonsterRecord>()->camp = _totemCamp;
    world().broadcast(place(), SC_MAP_UPDATE64_ATTR{totem.id, {{AttributeConsts::UPDATE_ATTRIB_CAMP, _totemCamp}}});
    ++taker->totems;
    tellAll(SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(ValueKey::TotemBelong), .value = _totemCamp}}});
    tellAll(SC_TERRITORY_WAR_TOTEM_HP_UPDATE{totem.hp});
    // The points go through the owner's actor, so a pet's last blow pays its master, and one who
    // is no longer in the world gets the totem counted but no points.
    if (const auto who = world().find(casterId)) gain(*who, TOTEM_SCORE, TOTEM_RESOURCE);
}

void WarField::onTowerHit(const WarBuilding& tower, Actor& caster) {
    // Blows that leave the tower standing are neither told nor paid.
    if (tower.actor->isAlive()) return;
    tellAll(SC_TERRITORY_WAR_DESTROY_BUILD{tower.monId});
    const std::string casterId = ownerIdOf(caster);
    if (const auto destroyer = fighter(casterId)) ++destroyer->towers;
    if (const auto who = world().find(casterId)) gain(*who, TOWER_SCORE, TOWER_RESOURCE);
}

void WarField::onFighterDown(Actor& target, Actor& caster) {
    // Looked up by the target's own id, so a fallen pet, which is no fighter, brings no kill.
    const auto fallen = fighter(target.id);
    if (!fallen) return;
    // A fallen fighter loses his tank and revives on foot.
    if (fallen->tankType != 0) setTank(*fallen, 0);
    if (fallen->bot) fallen->revivesAt = _server.now() + REVIVE_SECONDS;
    const std::string casterId = ownerIdOf(caster);
    if (const auto killer = fighter(casterId)) ++killer->kills;
    if (const auto who = world().find(casterId)) gain(*who, KILL_SCORE, KILL_RESOURCE);
}

void WarField::gain(Actor& who, std::int64_t score, std::int64_t resource) {
    if (const auto gainer = fighter(who.id)) gain(*gainer, score, resource);
}

void WarField::gain(WarFighter& gainer, std::int64_t score, std::int64_t resource) {
    // Kept from before the addition, because payScoreStages pays the stages between the old and
    // the new score. From 95 to 105 the stage at 100 is paid, and the next gain starts at 105, so
    // it is not paid twice.
    const std::int64_t before = gainer.score;
    gainer.score += score;
    gainer.resource += resource;
    // Whole steps of 300: 299 points give level 1, 300 give 2, 600 give 3, and 900 would give 4
    // but stay at 3.
    gainer.tankLv = static_cast<int>(std::min<std::int64_t>(TOP_TANK_LEVEL, 1 + gainer.score / SCORE_A_TANK_LEVEL));
    // Added to the camp he fights for at this moment; what was earned earlier stays where it was
    // counted.
    _totalScore[gainer.camp] += score;
    sendValues(gainer);
    sendCampValues();
    payScoreStages(gainer, before);
}

void WarField::sendValues(const WarFighter& fighter) {
    const auto session = sessionOf(fighter.id);
    // Bots and players who are away end here: their entry has changed, but there is nobody to
    // tell.
    if (!session) return;
    session->send(
        SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(ValueKey::Resource), .value = fighter.resource},
                                       {.key = static_cast<int>(ValueKey::Score), .value = fighter.score},
                                       {.key = static_cast<int>(ValueKey::TankLv), .value = fighter.tankLv}}});
}

void WarField::sendCampValues() {
    SC_TERRITORY_WAR_SCENE_UPDATE_VALUE values;
    for (const int camp : {AreaWarConst::One, AreaWarConst::Other}) {
        // The index creates a missing total as 0, so both camps are reported even before the first
        // point.
        values.value_list.push_back({.key = sceneKey(SceneKey::TotalScore), .camp = camp, .value = _totalScore[camp]});
        values.value_list.push_back({.key = sceneKey(SceneKey::PlayerCount), .camp = camp, .value = campCount(camp)});
    }
    tellAll(values);
}

void WarField::addResource(const std::string& fighterId, std::int64_t amount) {
    const auto entry = fighter(fighterId);
    if (!entry) return;
    // Changes the resource alone, without touching the score, the tank level or the camp's total.
    entry->resource += amount;
    sendValues(*entry);
}

void WarField::addScore(const std::string& fighterId, std::int64_t amount) {
    // Goes through gain, so the tank level, the camp's total and the score stages follow as for
    // points won in the fight.
    if (const auto entry = fighter(fighterId)) gain(*entry, amount, 0);
}

void WarField::bringDownFlag(int camp) {
    for (WarBuilding& building : _buildings) {
        // A flag whose actor is already gone is passed over, so a second call does nothing.
        if (building.type != AreaWarConst::Flag || building.camp != camp || !building.actor) continue;
        // No blow is struck, so neither the shield nor the coefficient is asked and nobody earns
        // points for it.
        building.actor->hp = 0;
        tellAll(SC_TERRITORY_WAR_SCENE_UPDATE_VALUE{{{.key = sceneKey(SceneKey::FlagHp), .camp = camp, .value = 0}}});
        world().remove(*building.actor);
        // The enemy camp wins as if it had felled the flag, with the same payout.
        finish(enemyOf(camp));
        return;
    }
}

}  // namespace dev
