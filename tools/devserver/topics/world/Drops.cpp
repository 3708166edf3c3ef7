/*
 * Keeps the items lying on the ground in memory and tells clients when they appear and go. A drop
 * enters _lying, is broadcast to its place, and leaves through takeAway, whether a player picked
 * it up or its time ran out. Beside that, _told holds the ids each player's client was sent and
 * _goneAt the recent removals, so that entering a map can first clear stale drops and then list
 * those lying there.
 */
#include "devserver/topics/world/Drops.h"

#include "devserver/topics/session/Players.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

constexpr int LOCK_SECONDS = 20;
constexpr double LYING_SECONDS = 60;
constexpr double SCATTER = 70;
/// A client asks for what lies within 80 pixels of its player, whose last step told here may lie a stride behind.
constexpr float PICKUP_REACH = 80 + BattleConsts::ROLE_SYN_POSITION_MAX_DISTANCE;

}  // namespace

Drops::Drops(Server& server) : Topic(server), _world(server.topic<World>()) {
    server.on(this, &Drops::onPickup);
    _world.mapEntered.connect({this, &Drops::onMapEntered});
    // With the set erased, the next map entry has no removals to send; an entry without this step
    // still finds the old set and compares it with what lies now.
    _world.movingOff.connect({this, [this](Session& session, Place) { _told.erase(session.character->id()); }});
}

std::string Drops::drop(Session& owner, const Actor& monster, int itemId, std::int64_t count) {
    const Vec2 place = _world.randomPointNear(monster.mapId, monster.position, SCATTER);
    const MapDropRecord record{.id = _world.newId(),
                               .tid = itemId,
                               .number = count,
                               .pos_x = static_cast<int>(place.x),
                               .pos_y = static_cast<int>(place.y),
                               .mon_id = monster.id,
                               .player_id = owner.character->id(),
                               .player_name = baseData(owner).name,
                               .lock_time = _server.wholeNow() + LOCK_SECONDS};
    _lying[record.id] = {monster.place(), record};
    tell(monster.place(), record);
    // A drop laid at second 100 is its owner's through second 120, then free to others until it
    // goes at about 160. The timer is not cancelled by a pick-up; it then finds nothing to take
    // away.
    _server.after(LYING_SECONDS, {this, [this, id = record.id] { takeAway(id, "0"); }});
    return record.id;
}

void Drops::tell(Place place, const MapDropRecord& record) {
    _world.broadcast(place, SC_MAP_SEEDROP{{record}});
    const auto isForgotten = [this](const std::string& id) {
        return findIn(_goneAt, id) == nullptr && !_lying.contains(id);
    };
    for (const auto actor : _world.actorsOn(place)) {
        if (!actor->as<MapPlayerRecord>() || !actor->session) continue;
        std::set<std::string>& told = _told[actor->id];
        // Pruned before the new id goes in, so a set holds on to no id that has left both _lying
        // and _goneAt.
        std::erase_if(told, isForgotten);
        told.insert(record.id);
    }
}

void Drops::onMapEntered(Session& session) {
    const auto actor = _world.actorOf(session);
    if (!actor) return;
    SC_MAP_DELETEDROP gone;
    std::set<std::string>& told = _told[actor->id];
    for (const std::string& id : told) {
        const auto lying = findIn(_lying, id);
        // A drop that still lies, but on another place, is removed from the client too.
        if (!lying || lying->place != actor->place()) gone.list.push_back({id, "0"});
    }
    if (!gone.list.empty()) session.send(gone);
    told.clear();
    SC_MAP_SEEDROP seen;
    for (const auto& [id, lying] : _lying) {
        if (lying.place != actor->place()) continue;
        seen.list.push_back(lying.record);
        told.insert(id);
    }
    if (!seen.list.empty()) session.send(seen);
}

void Drops::onPickup(Session& session, const CS_MAP_PICKUP& request) {
    for (const std::string& id : request.ids) {
        const auto lying = findIn(_lying, id);
        if (!lying) {
            // A client that was away has missed its removal.
            session.send(SC_MAP_DELETEDROP{{{id, "0"}}});
            continue;
        }
        // Copied, because takeAway destroys the entry that lying points to, while the signal below
        // still needs the item and count.
        const MapDropRecord record = lying->record;
        if (!isWithinReach(session, *lying)) continue;
        // Taken away before the signal, so an id repeated in one request is found gone the second
        // time and pays out once.
        takeAway(id, session.character->id());
        pickedUp.emit(session, record.tid, record.number);
    }
}

// While its lock lasts a drop is its owner's alone, and his client fetches it from wherever he stands on its map;
// anyone else, and he too once it is free, must stand beside it.
bool Drops::isWithinReach(Session& session, const Lying& lying) {
    const auto picker = _world.actorOf(session);
    if (!picker || picker->place() != lying.place) return false;
    const bool isLocked = _server.wholeNow() <= lying.record.lock_time;
    const bool isOwner = lying.record.player_id == session.character->id();
    if (isLocked) return isOwner;
    const Vec2 spot(lying.record.pos_x, lying.record.pos_y);
    return picker->position.distance(spot) <= PICKUP_REACH;
}

void Drops::takeAway(const std::string& id, const std::string& pickerId) {
    const auto lying = _lying.extract(id);
    if (!lying) return;
    _world.broadcast(lying.mapped().place, SC_MAP_DELETEDROP{{{id, pickerId}}});
    const double now = _server.now();
    // Old removals are cleared only when another drop goes, so an entry may outlast its time until
    // then.
    std::erase_if(_goneAt, [now](const auto& gone) { return now - gone.second > World::LOST_UNNOTICED_AT_MOST; });
    _goneAt[id] = now;
}

}  // namespace dev
