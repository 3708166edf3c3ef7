#include "devserver/topics/areaWar/WarField.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Server.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "schema/monster.h"
#include "schema/territory_war.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using AreaWarConst::SceneKey;
using AreaWarConst::ValueKey;

constexpr double REVIVE_SECONDS = 5;
constexpr double RAISE_SECONDS = 30;
constexpr int RAISE_STEP = 10;
constexpr int MOST_DESTROY_K = 90;
constexpr double PAY_SECONDS = 10;
constexpr std::int64_t TIME_SCORE = 2, TIME_RESOURCE = 5;
constexpr std::int64_t KILL_SCORE = 10, KILL_RESOURCE = 20;
constexpr std::int64_t TOWER_SCORE = 50, TOWER_RESOURCE = 30;
constexpr std::int64_t TOTEM_SCORE = 30, TOTEM_RESOURCE = 20;
/// The tank level rises one step for this much personal score.
constexpr std::int64_t SCORE_A_TANK_LEVEL = 300;
constexpr int TOP_TANK_LEVEL = 3;
constexpr int WON = 1, LOST = 0;
/// How much stronger a tank hits than its rider.
constexpr std::int64_t TANK_ATTACK_SHARE = 1;

/// A pet fights for its master.
std::string ownerIdOf(const Actor& actor) {
    const Ptr<Session> session = actor.session;
    return std::holds_alternative<MapPetRecord>(actor.record) && session ? session->character->id() : actor.id;
}

int enemyOf(int camp) {
    return camp == AreaWarConst::One ? AreaWarConst::Other : AreaWarConst::One;
}

std::int64_t sceneKey(SceneKey key) {
    return static_cast<int>(key);
}

}  // namespace

std::int64_t WarBuilding::hp() const {
    return actor ? actor->hp : 0;
}

WarField::WarField(Server& server, int territory, std::string owner)
    : _server(server), _territory(territory), _owner(std::move(owner)) {}

World& WarField::world() const {
    return _server.topic<World>();
}

Place WarField::place() const {
    return {MAP, _copy};
}

Vec2 WarField::baseOf(int camp) const {
    const auto point = camp == AreaWarConst::Other ? AreaWarConst::ON_HOOK_POS_OTHER : AreaWarConst::ON_HOOK_POS_ONE;
    return {point.x, point.y};
}

Ptr<WarFighter> WarField::fighter(const std::string& id) {
    const auto found = _fighters.find(id);
    return found == _fighters.end() ? nullptr : Ptr(&found->second);
}

Ptr<Session> WarField::sessionOf(const std::string& id) const {
    const auto actor = world().find(id);
    return actor && actor->place() == place() ? Ptr<Session>(actor->session) : nullptr;
}

std::vector<Ptr<Session>> WarField::sessionsInside() const {
    std::vector<Ptr<Session>> sessions;
    if (_copy == 0) return sessions;
    for (const auto actor : world().actorsOn(place())) {
        if (actor->as<MapPlayerRecord>() && actor->session) sessions.emplace_back(actor->session);
    }
    return sessions;
}

int WarField::campCount(int camp) const {
    int count = 0;
    for (const auto& [id, fighter] : _fighters) {
        const bool inside = fighter.bot ? static_cast<bool>(fighter.bot) : static_cast<bool>(sessionOf(id));
        if (inside && fighter.camp == camp) ++count;
    }
    return count;
}

void WarField::enter(Session& session, int camp) {
    const std::string id = session.character->id();
    WarFighter& entry = _fighters[id];
    entry.id = id;
    entry.name = baseData(session).name;
    entry.camp = camp;
    if (_copy == 0) _lockUntil = _server.now() + LOCK_SECONDS;
    // Told before the map changes, so that the fight's countdown knows its end; the buildings follow on arrival.
    session.send(entryFor(entry));
    world().enterCopy(session, MAP, _owner, world().randomPointNear(MAP, baseOf(camp), BASE_SPREAD));
}

void WarField::onArrived(Session& session) {
    const auto entry = fighter(session.character->id());
    if (!entry) return;
    if (_copy == 0) {
        _copy = world().actorOf(session)->copy;
        // The war goes on, bots and buildings, while its players are away.
        world().holdCopy(place());
        _nextRaise = _lockUntil + RAISE_SECONDS;
        _nextPay = _lockUntil + PAY_SECONDS;
        placeBuildings();
        addBots(AreaWarConst::One);
        addBots(AreaWarConst::Other);
    }
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_ATTRIB_CAMP, entry->camp);
    session.send(entryFor(*entry));
    sendCampValues();
}

void WarField::leave(Session& session) {
    const std::string id = session.character->id();
    if (const auto self = fighter(id); self && self->tankType != 0) setTank(*self, 0);
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_ATTRIB_CAMP, 0);
    world().leaveCopy(session);
    sendCampValues();
}

SC_ENTER_TERRITORY_WAR WarField::entryFor(const WarFighter& fighter) const {
    SC_ENTER_TERRITORY_WAR entry{.camp = fighter.camp,
                                 .score = fighter.score,
                                 .resource = fighter.resource,
                                 .destroy_k = _destroyK,
                                 .tank_lv = fighter.tankLv,
                                 .lock_time = static_cast<std::int64_t>(_lockUntil)};
    for (const WarBuilding& building : _buildings) {
        entry.build_list.push_back({.id = building.id,
                                    .mon_id = building.monId,
                                    .camp = building.type == AreaWarConst::Totem ? _totemCamp : building.camp,
                                    .hp = building.hp(),
                                    .hp_max = building.hpMax});
    }
    return entry;
}

void WarField::placeBuildings() {
    for (const TerritoryBuildRow& row : ConfigManager::getTerritoryWarBuildConfig()) {
        const auto monster = conf(table::monster).find(row.mon_tid);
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
        _buildings.push_back({.id = row.id,
                              .type = row.type,
                              .camp = row.camp,
                              .protect = row.protect_coefficient,
                              .hpMax = life,
                              .actor = &actor,
                              .monId = actor.id});
    }
}

std::string WarField::guildOf(int camp) const {
    return camp == AreaWarConst::One ? "青营" : "赤营";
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
    if (_copy == 0 || caster.place() != place() || target.place() != place()) return false;
    if (isOver() || _server.now() < _lockUntil) return true;
    const std::string casterId = ownerIdOf(caster);
    const auto attacker = _fighters.find(casterId);
    if (attacker == _fighters.end()) return false;
    const int camp = attacker->second.camp;
    if (const auto building = buildingOf(target)) {
        const int owner = building->type == AreaWarConst::Totem ? _totemCamp : building->camp;
        return owner == camp || building->protect > _destroyK;
    }
    const auto victim = _fighters.find(target.id);
    return victim != _fighters.end() && victim->second.camp == camp;
}

std::optional<Vec2> WarField::revivePoint(const Actor& actor) const {
    if (_copy == 0 || actor.place() != place()) return std::nullopt;
    const auto found = _fighters.find(actor.id);
    if (found == _fighters.end()) return std::nullopt;
    return world().randomPointNear(MAP, baseOf(found->second.camp), BASE_SPREAD);
}

void WarField::onWounded(Actor& caster, Actor& target) {
    if (_copy == 0 || target.place() != place() || isOver()) return;
    if (const auto building = buildingOf(target)) return onBuildingHit(*building, caster);
    if (!target.isAlive()) onFighterDown(target, caster);
}

void WarField::onBuildingHit(WarBuilding& building, Actor& caster) {
    Actor& actor = *building.actor;
    switch (building.type) {
        case AreaWarConst::Flag:
            tellAll(SC_TERRITORY_WAR_SCENE_UPDATE_VALUE{
                {{.key = static_cast<int>(sceneKey(SceneKey::FlagHp)), .camp = building.camp, .value = actor.hp}}});
            if (!actor.isAlive()) finish(enemyOf(building.camp));
            return;
        case AreaWarConst::Totem:
            if (actor.isAlive()) return tellAll(SC_TERRITORY_WAR_TOTEM_HP_UPDATE{actor.hp});
            {
                // It falls to the camp that broke it, and stands again at once.
                const std::string casterId = ownerIdOf(caster);
                const auto taker = fighter(casterId);
                if (!taker) return;
                actor.hp = actor.maxHp;
                _totemCamp = taker->camp;
                actor.as<MapMonsterRecord>()->camp = _totemCamp;
                world().broadcast(place(),
                                  SC_MAP_UPDATE64_ATTR{actor.id, {{AttributeConsts::UPDATE_ATTRIB_CAMP, _totemCamp}}});
                ++taker->totems;
                tellAll(SC_TERRITORY_WAR_VALUE_UPDATE{
                    {{.key = static_cast<int>(ValueKey::TotemBelong), .value = _totemCamp}}});
                tellAll(SC_TERRITORY_WAR_TOTEM_HP_UPDATE{actor.hp});
                if (const auto who = world().find(casterId)) gain(*who, TOTEM_SCORE, TOTEM_RESOURCE);
            }
            return;
        default:
            if (actor.isAlive()) return;
            tellAll(SC_TERRITORY_WAR_DESTROY_BUILD{building.monId});
            {
                const std::string casterId = ownerIdOf(caster);
                if (const auto destroyer = fighter(casterId)) ++destroyer->towers;
                if (const auto who = world().find(casterId)) gain(*who, TOWER_SCORE, TOWER_RESOURCE);
            }
    }
}

void WarField::onFighterDown(Actor& target, Actor& caster) {
    const auto fallen = fighter(target.id);
    if (!fallen) return;
    if (fallen->tankType != 0) setTank(*fallen, 0);
    if (fallen->bot) fallen->revivesAt = _server.now() + REVIVE_SECONDS;
    const std::string casterId = ownerIdOf(caster);
    if (const auto killer = fighter(casterId)) ++killer->kills;
    if (const auto who = world().find(casterId)) gain(*who, KILL_SCORE, KILL_RESOURCE);
}

void WarField::gain(Actor& who, std::int64_t score, std::int64_t resource) {
    const auto gainer = fighter(who.id);
    if (!gainer) return;
    gainer->score += score;
    gainer->resource += resource;
    gainer->tankLv = static_cast<int>(std::min<std::int64_t>(TOP_TANK_LEVEL, 1 + gainer->score / SCORE_A_TANK_LEVEL));
    _totalScore[gainer->camp] += score;
    sendValues(*gainer);
    sendCampValues();
}

void WarField::sendValues(const WarFighter& fighter) {
    const auto session = sessionOf(fighter.id);
    if (!session) return;
    session->send(
        SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(ValueKey::Resource), .value = fighter.resource},
                                       {.key = static_cast<int>(ValueKey::Score), .value = fighter.score},
                                       {.key = static_cast<int>(ValueKey::TankLv), .value = fighter.tankLv}}});
}

void WarField::sendCampValues() {
    SC_TERRITORY_WAR_SCENE_UPDATE_VALUE values;
    for (const int camp : {AreaWarConst::One, AreaWarConst::Other}) {
        values.value_list.push_back(
            {.key = static_cast<int>(sceneKey(SceneKey::TotalScore)), .camp = camp, .value = _totalScore[camp]});
        values.value_list.push_back(
            {.key = static_cast<int>(sceneKey(SceneKey::PlayerCount)), .camp = camp, .value = campCount(camp)});
    }
    tellAll(values);
}

void WarField::update(double now) {
    if (_copy == 0) return;
    for (const auto& [id, entry] : _fighters) {
        if (entry.bot) continue;
        if (const auto actor = world().find(id); actor && actor->place() == place()) {
            const auto record = actor->as<MapPlayerRecord>();
            record->camp = entry.camp;
            record->tank_type = entry.tankType;
            if (entry.tankType != 0) {
                if (const auto tank = ConfigManager::getTerritoryWarTankConfig(entry.tankType * 1000 + entry.tankLv))
                    actor->attack = std::max(actor->attack, tank->atk * TANK_ATTACK_SHARE);
            }
        }
    }
    if (isOver() || now < _lockUntil) return;
    raiseCoefficient(now);
    payTime(now);
    for (auto& [id, entry] : _fighters) {
        if (entry.bot && now >= entry.actsAt) thinkBot(entry, now);
    }
}

void WarField::raiseCoefficient(double now) {
    if (now < _nextRaise || _destroyK >= MOST_DESTROY_K) return;
    _nextRaise = now + RAISE_SECONDS;
    setDestroyK(std::min(MOST_DESTROY_K, _destroyK + RAISE_STEP));
}

void WarField::setDestroyK(int value) {
    _destroyK = value;
    tellAll(SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(ValueKey::DestroyK), .value = _destroyK}}});
}

void WarField::payTime(double now) {
    if (now < _nextPay) return;
    _nextPay = now + PAY_SECONDS;
    for (const auto& session : sessionsInside()) {
        if (const auto actor = world().actorOf(*session)) gain(*actor, TIME_SCORE, TIME_RESOURCE);
    }
}

void WarField::addResource(const std::string& fighterId, std::int64_t amount) {
    const auto entry = fighter(fighterId);
    if (!entry) return;
    entry->resource += amount;
    sendValues(*entry);
}

void WarField::setTank(WarFighter& entry, int type) {
    entry.tankType = type;
    const std::string& id = entry.id;
    if (const auto session = sessionOf(id)) {
        _server.topic<Players>().set(*session, AttributeConsts::UPDATE_TANK, type);
        session->send(SC_TERRITORY_WAR_EXCHANGE_TANK{type});
    }
    if (const auto actor = world().find(id)) {
        actor->as<MapPlayerRecord>()->tank_type = type;
        world().broadcast(place(), SC_MAP_UPDATE64_ATTR{id, {{AttributeConsts::UPDATE_TANK, type}}}, actor->session);
    }
}

void WarField::exchangeTank(Session& session, int payType, int tankType) {
    const auto entry = fighter(session.character->id());
    if (!entry || entry->tankType != 0 || isOver())
        return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{entry ? entry->tankType : 0});
    const auto row = ConfigManager::getTerritoryWarTankConfig(tankType * AreaWarConst::TANK_KEY_LEVELS + entry->tankLv);
    if (!row) return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
    if (payType == 2) {
        if (entry->resource < row->cost_resource) return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
        entry->resource -= row->cost_resource;
        sendValues(*entry);
    } else if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, row->cost_gold}}, {}, 0)) {
        return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
    }
    ++entry->tanks;
    setTank(*entry, row->type);
}

void WarField::leaveTank(const std::string& fighterId) {
    if (const auto entry = fighter(fighterId); entry && entry->tankType != 0) setTank(*entry, 0);
}

void WarField::bringDownFlag(int camp) {
    for (WarBuilding& building : _buildings) {
        if (building.type != AreaWarConst::Flag || building.camp != camp || !building.actor) continue;
        building.actor->hp = 0;
        tellAll(SC_TERRITORY_WAR_SCENE_UPDATE_VALUE{
            {{.key = static_cast<int>(sceneKey(SceneKey::FlagHp)), .camp = camp, .value = 0}}});
        world().remove(*building.actor);
        finish(enemyOf(camp));
        return;
    }
}

void WarField::finish(int winner) {
    if (isOver()) return;
    _winner = winner;
    world().releaseCopy(place());
    const auto row = ConfigManager::getTerritoryConfig(_territory);
    for (const auto& session : sessionsInside()) {
        const auto entry = fighter(session->character->id());
        if (!entry) continue;
        const bool won = entry->camp == winner;
        std::vector<RewardRecord> awards =
            row ? (won ? row->occupy_award : row->garrison_award) : std::vector<RewardRecord>{};
        _server.topic<Purse>().pay(*session, {}, awards, BagDefine::SourceType::AREA_WAR_WELFARE);
        session->send(
            SC_TERRITORY_WAR_DESTROY_FLAG{.win_camp = winner, .countdown = LEAVE_COUNTDOWN, .award_list = awards});
        logs[entry->id] = {.territory_id = _territory, .result = won ? WON : LOST, .award_list = awards};
    }
    tellAll(SC_TERRITORY_WAR_OVER{});
}

void WarField::close() {
    world().releaseCopy(place());
    if (isOver()) return;
    _winner = AreaWarConst::One;
    for (const auto& session : sessionsInside()) {
        const auto entry = fighter(session->character->id());
        if (entry) logs[entry->id] = {.territory_id = _territory, .result = entry->camp == *_winner ? WON : LOST};
        session->send(SC_TERRITORY_WAR_OVER{});
        leave(*session);
    }
}

SC_TERRITORY_WAR_PLAYER_RANK WarField::ranksFor(const std::string& fighterId) const {
    const auto self = _fighters.find(fighterId);
    const int camp = self == _fighters.end() ? AreaWarConst::One : self->second.camp;
    std::vector<const WarFighter*> order;
    for (const auto& [id, entry] : _fighters) order.push_back(&entry);
    std::ranges::stable_sort(order, std::greater{}, &WarFighter::score);
    SC_TERRITORY_WAR_PLAYER_RANK ranks;
    for (const WarFighter* entry : order) {
        auto& list = entry->camp == camp ? ranks.self_list : ranks.enemy_list;
        list.push_back({.rank = static_cast<int>(list.size()) + 1,
                        .player_id = entry->id,
                        .player_name = entry->name,
                        .exchange_car = entry->tanks,
                        .destroy_tower = entry->towers,
                        .occupy_totem = entry->totems,
                        .kill = entry->kills,
                        .score = entry->score});
    }
    return ranks;
}

}  // namespace dev
