// The territory war's tanks: bought with war resource or gold, ridden until their rider falls or leaves, and hitting
// as hard as their row says.
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Server.h"
#include "devserver/topics/areaWar/WarField.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "schema/territory_war.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

/// How much stronger a tank hits than its rider.
constexpr std::int64_t TANK_ATTACK_SHARE = 1;
constexpr int PAID_WITH_GOLD = 1, PAID_WITH_RESOURCE = 2;

int keeperOf(int camp) {
    return camp == AreaWarConst::One ? AreaWarConst::NpcID::One : AreaWarConst::NpcID::Other;
}

}  // namespace

void WarField::keepPlayersLooks() {
    for (const auto& [id, entry] : _fighters) {
        if (entry.bot) continue;
        const auto actor = world().find(id);
        if (!actor || actor->place() != place()) continue;
        const auto record = actor->as<MapPlayerRecord>();
        record->camp = entry.camp;
        record->tank_type = entry.tankType;
        if (entry.tankType == 0) continue;
        if (const auto tank = tankRowOf(entry.tankType, entry.tankLv))
            actor->attack = std::max(actor->attack, tank->atk * TANK_ATTACK_SHARE);
    }
}

Ptr<const TerritoryTankRow> WarField::tankRowOf(int type, int level) {
    return ConfigManager::getTerritoryWarTankConfig(type * AreaWarConst::TANK_KEY_LEVELS + level);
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

// A tank is bought from the keeper of the buyer's camp, standing beside him.
bool WarField::isBesideKeeper(const WarFighter& entry) {
    const auto actor = world().find(entry.id);
    return actor && actor->place() == place() && world().isBesideNpc(*actor, MAP, keeperOf(entry.camp));
}

void WarField::exchangeTank(Session& session, int payType, int tankType) {
    const auto entry = fighter(session.character->id());
    if (!entry || entry->tankType != 0 || isOver())
        return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{entry ? entry->tankType : 0});
    // One who lies dead beside the keeper would rise at his base in the tank.
    if (!isBesideKeeper(*entry) || liesDead(_server, session)) return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
    const auto row = tankRowOf(tankType, entry->tankLv);
    if (!row || (payType != PAID_WITH_GOLD && payType != PAID_WITH_RESOURCE))
        return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
    if (payType == PAID_WITH_RESOURCE) {
        if (entry->resource < row->cost_resource) return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
        entry->resource -= row->cost_resource;
        sendValues(*entry);
    } else {
        // Gold of either kind pays, bound gold first, as the window counts it.
        Purse& purse = _server.topic<Purse>();
        if (!purse.pay(session, purse.boundGoldFirst(session, row->cost_gold), {}, 0))
            return session.send(SC_TERRITORY_WAR_EXCHANGE_TANK{0});
    }
    ++entry->tanks;
    setTank(*entry, row->type);
}

void WarField::leaveTank(const std::string& fighterId) {
    if (const auto entry = fighter(fighterId); entry && entry->tankType != 0) setTank(*entry, 0);
}

}  // namespace dev
