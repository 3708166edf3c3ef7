// The territory war on its fields: the entry into the field of one's pair, the tanks, the ranks and award logs of
// the last field fought in, and the cross-server groups.

#include <fmt/format.h>

#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "devserver/web/WebApi.h"
#include "texts/common.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

using AreaWarConst::AreaState;

// The client's texts for refusals.
constexpr int NOT_AT_WAR = 31042;
constexpr int NOT_RUNNING = 31004;

/// The war of a territory is fought over its pair's odd territory.
int foughtOf(int territory) {
    // Territories 3 and 4 both give 3, while NO_MASTER has no partner and stands for itself.
    return territory == TerritoryWar::NO_MASTER || territory % 2 == 1 ? territory : territory - 1;
}

}  // namespace

// Makes the field on first use and hands out the same one until beginStationing clears them. The
// new map entry is filled at once because the loops over _fields use each pointer without a null
// check.
WarField& TerritoryWar::fieldFor(int territory) {
    auto& field = _fields[territory];
    if (!field) field = std::make_unique<WarField>(_server, territory, fmt::format("areaWar:{}", territory));
    return *field;
}

// Finds the field by where the actor stands, not by who is listed as a fighter. Null means outside
// every field, and the requests for leaving and for tanks are then dropped without an answer. The
// field stays owned by _fields, so the result is for immediate use.
Ptr<WarField> TerritoryWar::fieldOf(const Session& session) const {
    const auto actor = _server.topic<World>().actorOf(session);
    if (!actor) return nullptr;
    for (const auto& [id, field] : _fields) {
        if (field->place() == actor->place() && actor->mapId == WarField::MAP) return field.get();
    }
    return nullptr;
}

void TerritoryWar::onEnter(Session& session, const CS_ENTER_TERRITORY_WAR&) {
    if (_phase != Phase::War) return session.refuse(CS_ENTER_TERRITORY_WAR::ID, NOT_RUNNING);
    if (_server.topic<Hall>().refusesBelowLevel(session, PlayHallDefine::ActivityIdList::AreaWar,
                                                CS_ENTER_TERRITORY_WAR::ID))
        return;
    // One inside already stays where he stands, rather than being taken back to his camp's base.
    if (fieldOf(session)) return;
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_ENTER_TERRITORY_WAR::ID, *refusal);
    if (liesDead(_server, session)) return;
    // A guild that has just lost its pair holds nothing any more, so its members count under
    // NO_MASTER here and are led to the ownerless field.
    const int own = territoryOf(session);
    const int fought = foughtOf(own);
    // Once a flag has fallen, update takes the territory out of Fight, which closes the way in
    // while the war goes on elsewhere.
    if (_territories.at(own).state != stateOf(AreaState::Fight))
        return session.refuse(CS_ENTER_TERRITORY_WAR::ID, NOT_AT_WAR);
    // A pair whose field nobody enters has none, and so no winner; endWar then leaves it to its
    // holder.
    WarField& field = fieldFor(fought);
    if (field.isOver()) return session.refuse(CS_ENTER_TERRITORY_WAR::ID, NOT_AT_WAR);
    // The holder on the odd territory fights as One and the challenger as Other: for a guild on 4,
    // own is 4 and fought is 3, which gives Other.
    const int camp = own == NO_MASTER ? ownerlessCamp(session, field)
                     : own == fought  ? AreaWarConst::One
                                      : AreaWarConst::Other;
    // Noted after all the refusals, so that ranks and award logs can still be found when the
    // player has left the field.
    _lastField[session.character->id()] = fought;
    field.enter(session, camp);
}

// A guild's first member to come takes the camp with fewer fighters, and the guild's others join him there.
int TerritoryWar::ownerlessCamp(Session& session, WarField& field) const {
    // One who comes back keeps his camp, whatever guild he is in by now.
    if (const auto known = field.fighter(session.character->id())) return known->camp;
    const std::string guild = guildIdOf(session);
    GuildStore& guilds = _server.topic<Guilds>().store();
    const auto mate = field.campOfPlayer([&](const std::string& id) {
        const auto theirs = guilds.guildOf(id);
        // Those without a guild all share the id "0" and must not be taken for guildmates.
        return guild != "0" && theirs && theirs->record.id == guild;
    });
    if (mate) return *mate;
    // A tie goes to One: 0 against 0 gives One, 3 against 2 gives Other.
    return field.campCount(AreaWarConst::One) <= field.campCount(AreaWarConst::Other) ? AreaWarConst::One
                                                                                      : AreaWarConst::Other;
}

void TerritoryWar::onLeaveWar(Session& session, const CS_LEAVE_TERRITORY_WAR&) {
    if (const auto field = fieldOf(session)) field->leave(session);
}

void TerritoryWar::onExchangeTank(Session& session, const CS_TERRITORY_WAR_EXCHANGE_TANK& request) {
    if (const auto field = fieldOf(session)) field->exchangeTank(session, request.pay_type, request.tank_type);
}

void TerritoryWar::onLeaveTank(Session& session, const CS_TERRITORY_WAR_LEAVE_TANK&) {
    if (const auto field = fieldOf(session)) field->leaveTank(session.character->id());
}

// The noted id outlives its field: after the next stationing the field is gone and an empty rank
// list is sent, and once a field with the same id is made, the answer comes from that one.
void TerritoryWar::onRank(Session& session, const CS_TERRITORY_WAR_PLAYER_RANK&) {
    const auto last = _lastField.find(session.character->id());
    if (last == _lastField.end() || !_fields.contains(last->second))
        return session.send(SC_TERRITORY_WAR_PLAYER_RANK{});
    session.send(_fields.at(last->second)->ranksFor(session.character->id()));
}

// Sends an empty list unless the cross-server mode is on, and otherwise one group for each pair.
void TerritoryWar::onGroups(Session& session, const CS_REQUEST_GAME_GUILDS&) {
    SC_GAME_GUILDS groups;
    if (!_isCross) return session.send(groups);
    Guilds& guilds = _server.topic<Guilds>();
    for (const auto& [id, record] : _territories) {
        // An even territory is listed within the group of the odd one before it, and NO_MASTER
        // belongs to no pair.
        if (id == NO_MASTER || id % 2 == 0) continue;
        CrossServerGuildGroup group{.area_id = id};
        for (const int place : {id, id + 1}) {
            if (!_territories.contains(place)) continue;
            // A guild that the store does not find is left out, but the group of its pair is still
            // sent.
            const auto guild = guilds.store().find(_territories.at(place).guild_id);
            // Every guild is of this server.
            if (guild) group.guilds_info.push_back({.guild_name = guild->record.name, .server_num = SERVER_ID});
        }
        groups.group_list.push_back(std::move(group));
    }
    session.send(groups);
}

// Unlike onRank, this sends nothing when the field is gone or holds no log for the character.
void TerritoryWar::onAwardLog(Session& session, const CS_TERRITORY_WAR_AWARD_LOG&) {
    const auto last = _lastField.find(session.character->id());
    if (last == _lastField.end() || !_fields.contains(last->second)) return;
    const auto& logs = _fields.at(last->second)->logs;
    const auto log = logs.find(session.character->id());
    if (log != logs.end()) session.send(log->second);
}

}  // namespace dev
