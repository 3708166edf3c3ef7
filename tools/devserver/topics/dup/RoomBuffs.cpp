/*
 * Keeps, for each owner of a copy, the buffs that lie there and whether each is taken. Laying must
 * come before telling or taking, since both look the list up under the run's owner and find
 * nothing without it. A player's request is matched against that list, then against his distance,
 * and is answered whatever the outcome.
 */
#include "devserver/topics/dup/RoomBuffs.h"

#include <algorithm>
#include <array>

#include "devserver/server/Session.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/session/PlayerBuffs.h"
#include "devserver/topics/world/World.h"
#include "params/sceneObjects.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupDefine.h"

namespace dev {
namespace {

/// A buff's place, in the coordinates of the scene table, between the room's start and its bosses.
struct BuffSpot {
    int buffId;
    int effectId;
    int x;
    int y;
};
constexpr std::array BUFF_SPOTS{BuffSpot{5001, 60205, 520, 380}, BuffSpot{5002, 60206, 520, 580}};

constexpr int TAKEN = 0;
constexpr int GONE = 1;
/// Still lying, but beyond the player's reach, as when he taps it from afar: he may ask again from beside it.
constexpr int OUT_OF_REACH = 2;
/// The client asks from within its reach of the buff; the server heard the player up to a step behind.
constexpr float REACH_LEEWAY = 2;

}  // namespace

RoomBuffs::RoomBuffs(Server& server) : Topic(server) {
    server.on(this, &RoomBuffs::onTake);
}

void RoomBuffs::lay(const DupRun& run) {
    const auto mission = run.mission();
    if (!mission) return;
    World& world = _server.topic<World>();
    // The owner's entry outlives a run, so it is emptied here; otherwise a second run would still
    // hold the first one's taken buffs.
    std::vector<Lying>& lying = _lying[run.owner];
    lying.clear();
    for (const BuffSpot& spot : BUFF_SPOTS) {
        const Vec2 at = world.fromTable(mission->map_id, spot.x, spot.y);
        // The coordinates are stored as the integers the client is told, because lyingFor compares
        // a request with them exactly.
        lying.push_back(
            {.buff = {.buff_id = spot.buffId, .x = toInt(at.x), .y = toInt(at.y), .effect_id = spot.effectId}});
    }
}

void RoomBuffs::tell(Session& session, const DupRun& run) const {
    const auto lying = _lying.find(run.owner);
    if (lying == _lying.end()) return;
    SC_DUP_MULTI_BUFF_LIST list;
    for (const Lying& one : lying->second) {
        if (!one.isTaken) list.list.push_back(one.buff);
    }
    if (!list.list.empty()) session.send(list);
}

// The pointer leads into the owner's list and holds only until lay refills it, so onTake uses it
// at once.
RoomBuffs::Lying* RoomBuffs::lyingFor(Session& session, const CS_DUP_MULTI_ADD_BUFF& request) {
    const auto run = _server.topic<Dungeons>().runOf(session);
    const auto actor = _server.topic<World>().actorOf(session);
    if (!run || run->type != DupDefine::MultiType || !actor || actor->copy == 0) return nullptr;
    const auto lying = _lying.find(run->owner);
    if (lying == _lying.end()) return nullptr;
    const auto one = std::ranges::find_if(lying->second, [&request](const Lying& buff) {
        return !buff.isTaken && buff.buff.buff_id == request.buff_id && buff.buff.x == request.x &&
               buff.buff.y == request.y;
    });
    return one == lying->second.end() ? nullptr : &*one;
}

bool RoomBuffs::isWithinReach(Session& session, const CS_DUP_MULTI_ADD_BUFF& request) const {
    const auto actor = _server.topic<World>().actorOf(session);
    // With a parameter of 3, a player heard up to 6 away still takes the buff.
    const auto reach = static_cast<float>(ConfigManager::getSystemParam(param::BuffPickupReach)) * REACH_LEEWAY;
    return actor && actor->position.distance(Vec2(request.x, request.y)) <= reach;
}

void RoomBuffs::onTake(Session& session, const CS_DUP_MULTI_ADD_BUFF& request) {
    // GONE is the starting answer, so a failed lookup needs no branch of its own.
    SC_DUP_MULTI_ADD_BUFF answer{.result = GONE, .buff_id = request.buff_id, .x = request.x, .y = request.y};
    if (Lying* one = lyingFor(session, request)) {
        answer.result = isWithinReach(session, request) ? TAKEN : OUT_OF_REACH;
        if (answer.result == TAKEN) {
            // Only a take within reach marks the buff; OUT_OF_REACH leaves it lying for another
            // request.
            one->isTaken = true;
            _server.topic<PlayerBuffs>().give(session, request.buff_id);
        }
    }
    session.send(answer);
}

}  // namespace dev
