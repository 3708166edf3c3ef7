/*
 * Gathers players, and idle bots of the world, into rooms that a leader then takes into a
 * multi-player dungeon. One map holds the rooms by number and another leads from a member's id to
 * his room; creating, joining, adding a bot and leaving change both together, and lookups rely on
 * that. The first member of a room is its leader, and a member counts as a bot when no connected
 * session has his id. Changes are sent to the connected members, while the dungeon's own rules ask
 * here about readiness, runs left and the bots to bring along.
 */
#include "devserver/topics/dup/RoomHall.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/server/Session.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "schema/dup_multi_config.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

// The refusals of a join, as the client tells them.
constexpr int JOINED = 0;
constexpr int ROOM_GONE = 1;
constexpr int ROOM_FULL = 2;
constexpr int ROOM_STARTED = 3;
// Covers both a level below the dungeon's least and a day without runs left.
constexpr int NOT_QUALIFIED = 4;
constexpr int ALREADY_IN = 5;
// A room's state in the list.
constexpr int ROOM_OPEN = 1;
constexpr int ROOM_IN_RUN = 2;

/// A bot has no character id; its member id is made from its actor's.
std::int64_t botIdOf(const std::string& actorId) {
    // The result lies between 1,000,000,000 and 1,999,999,999, and the same actor keeps the same
    // number while the server runs, so an expel can name him by it.
    constexpr std::int64_t BOT_IDS = 1'000'000'000;
    return BOT_IDS + static_cast<std::int64_t>(std::hash<std::string>{}(actorId) % BOT_IDS);
}

std::int64_t idOf(const std::string& playerId) {
    // An id that is not a number becomes 0.
    return parseInteger(playerId).value_or(0);
}

/// Whether a player of that level reaches the dungeon's least level, which every member of its room must.
bool reachesLevelOf(int dupId, int level) {
    const auto row = ConfigManager::getDupCfg(dupId);
    // A dungeon without a row or without a least level is open to any level. With a least level of
    // 30, a player of 30 passes and one of 29 does not.
    return !row || row->min_lv.empty() || level >= row->min_lv.front();
}

}  // namespace

DupRoomHall::DupRoomHall(Server& server) : Topic(server) {
    server.on(this, &DupRoomHall::onPanel);
    server.on(this, &DupRoomHall::onRooms);
    server.on(this, &DupRoomHall::onCreateRoom);
    server.on(this, &DupRoomHall::onRoomInfo);
    server.on(this, &DupRoomHall::onJoin);
    server.on(this, &DupRoomHall::onQuickJoin);
    server.on(this, &DupRoomHall::onLeaveRoom);
    server.on(this, &DupRoomHall::onExpel);
    server.on(this, &DupRoomHall::onReady);
    server.on(this, &DupRoomHall::onReadyNotice);
    server.on(this, &DupRoomHall::onInvite);
    server.on(this, &DupRoomHall::onRecruit);
    server.on(this, &DupRoomHall::onContinue);
    // Before his copy is taken down with those who stand on it, so that the room's called members go home from it.
    server.topic<World>().disconnecting.connect({this, &DupRoomHall::onLeave});
}

// Also answers for bots, which are entered under their actor's id.
std::optional<std::int64_t> DupRoomHall::roomOf(const std::string& playerId) const {
    const auto found = _roomOf.find(playerId);
    if (found == _roomOf.end()) return std::nullopt;
    return found->second;
}

bool DupRoomHall::isLeader(const std::string& playerId) const {
    const auto room = roomOf(playerId);
    if (!room) return false;
    const auto& members = _rooms.at(*room).members;
    // The place in the list decides who leads; the is_leader flag in a member's look only tells
    // the client.
    return !members.empty() && members.front().id == playerId;
}

bool DupRoomHall::isReady(std::int64_t roomId) const {
    // The room must exist, as at() throws otherwise; callers get the number from roomOf.
    const auto& members = _rooms.at(roomId).members;
    // The first member is skipped because the leader's own request starts the run. The check for
    // an empty list keeps the start from moving past the end. Bots join with ready set to 1, so
    // they never hold a room back.
    const bool allReady = std::all_of(members.begin() + (members.empty() ? 0 : 1), members.end(),
                                      [](const Member& member) { return member.look.ready == 1; });
    // A member still in the copy of the last run would be left behind by the next.
    const auto inside = [this](const Ptr<Session>& mate) {
        return static_cast<bool>(_server.topic<Dungeons>().runOf(*mate));
    };
    // Only the other connected players are asked about a run; the leader's own and the bots are
    // not looked at.
    return allReady &&
           std::ranges::none_of(mates(roomId, members.empty() ? std::string() : members.front().id), inside);
}

void DupRoomHall::endRunOf(const std::string& playerId) {
    const auto room = roomOf(playerId);
    // The leader keeps his ready mark, as he starts the next run himself; the others must confirm
    // again, through onReady or onContinue.
    if (room && !isLeader(playerId)) setReady(*room, playerId, 0);
}

std::vector<Ptr<Session>> DupRoomHall::mates(std::int64_t roomId, const std::string& playerId) const {
    std::vector<Ptr<Session>> sessions;
    for (const auto session : _server.players()) {
        const std::string& id = session->character->id();
        // A player without a room yields an empty optional, which equals no room number, so he is
        // left out.
        if (id != playerId && roomOf(id) == roomId) sessions.push_back(session);
    }
    return sessions;
}

// An unknown room gives an empty list here rather than an exception. The dungeon uses the list
// twice: to bring the bots beside the leader on arrival, and to send them back when his run ends.
std::vector<std::string> DupRoomHall::botsOf(std::int64_t roomId) const {
    std::vector<std::string> bots;
    const auto room = _rooms.find(roomId);
    if (room == _rooms.end()) return bots;
    for (const Member& member : room->second.members) {
        if (!isPlaying(member.id)) bots.push_back(member.id);
    }
    return bots;
}

bool DupRoomHall::isPlaying(const std::string& memberId) const {
    return std::ranges::any_of(_server.players(),
                               [&memberId](const auto& session) { return session->character->id() == memberId; });
}

void DupRoomHall::sendHome(const std::string& botId) {
    World& world = _server.topic<World>();
    const auto bot = world.find(botId);
    // One that another mode has taken on since stays where it serves.
    if (!bot || bot->place() == Place(World::HOME_MAP) || _server.topic<Bots>().isLent(*bot)) return;
    // The bot's home was moved to the leader's position when he was brought into the copy, so it
    // is set back to the town along with his place.
    bot->home = world.entranceOf(World::HOME_MAP);
    world.relocate(*bot, Place(World::HOME_MAP), bot->home);
}

int DupRoomHall::runsLeft(Session& session) {
    DupSaves saves = _server.topic<Dungeons>().savesOf(*session.character);
    // The day's allowance is shared by the multi-player dungeons: with an allowance of 3, two runs
    // of one and one of another leave none. The result never falls below zero, even if more runs
    // are counted than allowed.
    int used = 0;
    for (const DupMultiConfigRow& row : ConfigManager::getDupMultiCfg()) used += saves.runsToday(row.id);
    return std::max(0, RUNS_A_DAY - used);
}

void DupRoomHall::sendPanel(Session& session) {
    const auto room = roomOf(session.character->id());
    SC_DUP_MULTI_PANEL panel{.left_count = runsLeft(session), .total_count = RUNS_A_DAY};
    for (const DupMultiConfigRow& row : ConfigManager::getDupMultiCfg()) {
        // Marks the dungeon whose room the player stands in; without a room no row is marked.
        const bool matched = room && _rooms.at(*room).dupId == row.id;
        panel.dup_list.push_back({.dup_id = row.id, .is_match = matched ? 1 : 0});
    }
    session.send(panel);
}

void DupRoomHall::onEntry(Session& session) {
    // A player comes back without a room: the one he was in has gone on without him.
    leaveRoom(session.character->id());
}

void DupRoomHall::onLeave(Session& session) {
    leaveRoom(session.character->id());
}

// A snapshot taken when the player enters a room: later changes to his level or fight do not reach
// it. The leader's marks are added by the caller.
DupMultiMember DupRoomHall::lookOf(Session& session) const {
    const PlayerBaseData& self = baseData(session);
    return {.id = idOf(session.character->id()),
            .name = self.name,
            .avatar = self.avatar,
            .fight = self.fight,
            .level = self.level};
}

void DupRoomHall::onRooms(Session& session, const CS_MULTI_ROOMS& request) {
    // Remembers the dungeon each player last looked at. A request with 0 repeats it: after asking
    // for dungeon 7, a 0 lists the rooms of 7 again.
    int& dupId = _browsing[session.character->id()];
    if (request.dup_id != 0) dupId = request.dup_id;
    SC_MULTI_ROOMS answer{.dup_id = dupId};
    for (const auto& [id, room] : _rooms) {
        if (room.dupId != dupId || room.members.empty()) continue;
        const DupMultiMember& leader = room.members.front().look;
        answer.rooms.push_back({.room_id = id,
                                .leader_name = leader.name,
                                .leader_avatar = leader.avatar,
                                .fight = leader.fight,
                                .level = leader.level,
                                .cur_num = static_cast<int>(room.members.size()),
                                .max_num = static_cast<int>(ROOM_SIZE),
                                .state = isInRun(room) ? ROOM_IN_RUN : ROOM_OPEN});
    }
    session.send(answer);
}

// Before the rooms' function, and while an escort is on its way (it stays on the open map), a player neither opens
// nor joins a room.
bool DupRoomHall::refusesToRoom(Session& session, int requestId) {
    if (Progress::refusesClosed(session, FuncId::MultiDup, requestId)) return true;
    if (!_server.topic<Escorts>().isEscorting(*session.character)) return false;
    session.refuse(requestId, text::NotWhileEscorting);
    return true;
}

void DupRoomHall::onCreateRoom(Session& session, const CS_MULTI_CREATE_ROOM& request) {
    // An unknown dungeon or a day without runs left ends the request with no answer sent.
    if (!ConfigManager::getDupMultiCfg(request.dup_id) || runsLeft(session) == 0) return;
    if (refusesToRoom(session, CS_MULTI_CREATE_ROOM::ID)) return;
    // One who stands in a room leaves it first; a second tap is not taken for that.
    if (roomOf(session.character->id())) return session.send(SC_MULTI_JOIN_ROOM{ALREADY_IN});
    if (!reachesLevelOf(request.dup_id, baseData(session).level))
        return session.send(SC_MULTI_JOIN_ROOM{NOT_QUALIFIED});
    // The counter only moves forward here, so a late join to a closed room meets ROOM_GONE and not
    // a newer room under the same number.
    const std::int64_t roomId = _nextRoom++;
    DupMultiMember leader = lookOf(session);
    leader.is_leader = 1;
    leader.ready = 1;
    _rooms[roomId] = {.dupId = request.dup_id, .members = {{session.character->id(), leader}}};
    // Must be set before sendRoomInfo, which finds its receivers through this map.
    _roomOf[session.character->id()] = roomId;
    session.send(SC_MULTI_JOIN_ROOM{JOINED});
    sendRoomInfo(roomId);
}

void DupRoomHall::onRoomInfo(Session& session, const CS_MULTI_ROOM_INFO&) {
    const auto room = roomOf(session.character->id());
    // A player without a room gets an empty info, so his request is still answered.
    session.send(room ? infoOf(*room) : SC_MULTI_ROOM_INFO{});
}

// Tests in a fixed order, and the first failure decides the answer: a full room that is also in a
// run reports ROOM_FULL. Nothing changes until every test has passed, and sending is left to the
// caller.
int DupRoomHall::join(Session& session, std::int64_t roomId) {
    const auto found = _rooms.find(roomId);
    if (found == _rooms.end()) return ROOM_GONE;
    if (roomOf(session.character->id())) return ALREADY_IN;
    Room& room = found->second;
    if (room.members.size() >= ROOM_SIZE) return ROOM_FULL;
    if (isInRun(room)) return ROOM_STARTED;
    if (!reachesLevelOf(room.dupId, baseData(session).level)) return NOT_QUALIFIED;
    if (runsLeft(session) == 0) return NOT_QUALIFIED;
    room.members.push_back({session.character->id(), lookOf(session)});
    _roomOf[session.character->id()] = roomId;
    return JOINED;
}

void DupRoomHall::onJoin(Session& session, const CS_MULTI_JOIN_ROOM& request) {
    if (refusesToRoom(session, CS_MULTI_JOIN_ROOM::ID)) return;
    const int result = join(session, request.room_id);
    session.send(SC_MULTI_JOIN_ROOM{result});
    // The newcomer is already entered in the room, so this reaches him together with the older
    // members.
    if (result == JOINED) sendRoomInfo(request.room_id);
}

void DupRoomHall::onQuickJoin(Session& session, const CS_MULTI_QUICK_JOIN_ROOM& request) {
    if (refusesToRoom(session, CS_MULTI_QUICK_JOIN_ROOM::ID)) return;
    if (roomOf(session.character->id())) return session.send(SC_MULTI_JOIN_ROOM{ALREADY_IN});
    for (const auto& [id, room] : _rooms) {
        if (room.dupId != request.dup_id || room.members.size() >= ROOM_SIZE || isInRun(room)) continue;
        // The first room with a free place is final: onJoin runs the full tests again, and if it
        // refuses, for a level too low, no other room is tried.
        return onJoin(session, {.dup_id = request.dup_id, .room_id = id});
    }
    // No room waits: the player opens one, and the world's idle players fill it, ready.
    onCreateRoom(session, {.dup_id = request.dup_id});
    // Asked again because onCreateRoom may have refused, in which case there is no room to fill.
    const auto room = roomOf(session.character->id());
    while (room && _rooms.at(*room).members.size() < ROOM_SIZE) {
        const std::size_t before = _rooms.at(*room).members.size();
        addBot(*room);
        // One call adds at most one bot, so the loop repeats it: a room for three goes from 1 to 2
        // to 3. When no suitable bot is left the size stays the same, and without this break the
        // loop would never end.
        if (_rooms.at(*room).members.size() == before) break;
    }
}

// One connected member inside a run is enough, and any run counts, not only one of the room's
// dungeon. Bots have no session and so are not considered.
bool DupRoomHall::isInRun(const Room& room) const {
    return std::ranges::any_of(room.members, [this](const Member& member) {
        return std::ranges::any_of(_server.players(), [&](const auto& session) {
            return session->character->id() == member.id && _server.topic<Dungeons>().runOf(*session);
        });
    });
}

// The member is named by the id his room shows, which for one that a call brought is not a character's.
void DupRoomHall::onExpel(Session& session, const CS_MULTI_EXPEL_ROOM& request) {
    const auto room = roomOf(session.character->id());
    if (!room || !isLeader(session.character->id())) return;
    const auto& members = _rooms.at(*room).members;
    const auto target =
        std::ranges::find(members, request.player_id, [](const Member& member) { return member.look.id; });
    // The id is copied because leaveRoom erases the member that holds it and still needs the id
    // afterwards.
    if (target != members.end()) leaveRoom(std::string(target->id));
}

void DupRoomHall::onReady(Session& session, const CS_MULTI_READY& request) {
    if (const auto room = roomOf(session.character->id())) setReady(*room, session.character->id(), request.ready);
}

// The value is stored and passed on as it comes, but isReady accepts only 1; anything else counts
// as not ready.
void DupRoomHall::setReady(std::int64_t roomId, const std::string& playerId, int ready) {
    for (Member& member : _rooms.at(roomId).members) {
        if (member.id == playerId) member.look.ready = ready;
    }
    toMembers(roomId, SC_MULTI_READY{.player_id = idOf(playerId), .ready = ready});
}

void DupRoomHall::onContinue(Session& session, const CS_DUP_MULTI_CONTINUE&) {
    const std::string& id = session.character->id();
    const auto room = roomOf(id);
    if (!room) return;
    if (!isLeader(id)) return setReady(*room, id, 1);
    // The same request means two things: for a member it only marks him ready, while the leader's
    // asks for the room's dungeon again.
    _server.topic<Dungeons>().apply(session, _rooms.at(*room).dupId);
}

void DupRoomHall::onReadyNotice(Session& session, const CS_MULTI_READY_NOTICE&) {
    const auto room = roomOf(session.character->id());
    if (!room || !isLeader(session.character->id())) return;
    // Bots have no session, so only connected members are reminded.
    for (const auto mate : mates(*room, session.character->id())) mate->send(SC_MULTI_READY_NOTICE{});
}

void DupRoomHall::onInvite(Session& session, const CS_MULTI_INVITE& request) {
    const auto room = roomOf(session.character->id());
    if (!room) return;
    // The request carries a number while characters are known by text, so it is converted before
    // comparing.
    const std::string target = std::to_string(request.player_id);
    // Nobody is asked into the room he stands in.
    if (roomOf(target) == room) return;
    for (const auto other : _server.players()) {
        if (other->character->id() != target) continue;
        const PlayerBaseData& self = baseData(session);
        // The invitation changes nothing in the room; the invited player still has to join and
        // pass the tests there.
        return other->send(SC_MULTI_INVITE{.player_id = idOf(session.character->id()),
                                           .dup_id = _rooms.at(*room).dupId,
                                           .player_name = self.name,
                                           .room_id = *room,
                                           .fight = self.fight,
                                           .vip = _server.topic<Recharge>().vipLevel(*session.character)});
    }
    // Nobody of that id plays: a bot of the world answers in his place.
    addBot(*room);
}

// The call for recruits is the leader's, as are the expel and the ready notice.
void DupRoomHall::onRecruit(Session& session, const CS_MULTI_RECRUIT&) {
    const auto room = roomOf(session.character->id());
    if (room && isLeader(session.character->id())) addBot(*room);
}

// Takes the first fitting idle bot on the town map and then stops, so a call adds one or none. If
// none fits or the room is full, nothing is sent.
void DupRoomHall::addBot(std::int64_t roomId) {
    Room& room = _rooms.at(roomId);
    if (room.members.size() >= ROOM_SIZE) return;
    for (const auto actor : _server.topic<World>().actorsOn(World::HOME_MAP)) {
        const auto looks = actor->as<MapPlayerRecord>();
        // Skips actors without a player's looks, those steered by a connected player, and bots
        // already in a room, so that no bot serves two rooms at once.
        if (!looks || actor->session || _roomOf.contains(actor->id)) continue;
        if (!reachesLevelOf(room.dupId, looks->level)) continue;
        // Ready from the start, since a bot has no client to send it and the room would otherwise
        // wait for him forever.
        room.members.push_back(Member{actor->id, DupMultiMember{.id = botIdOf(actor->id),
                                                                .name = looks->name.value_or(""),
                                                                .avatar = looks->avatar,
                                                                .fight = looks->fight,
                                                                .level = looks->level,
                                                                .ready = 1}});
        _roomOf[actor->id] = roomId;
        return sendRoomInfo(roomId);
    }
}

// Serves a player's own departure, an expelled member and a bot alike. The given id must not be a
// reference into the room's member list, as it is used after that entry is erased.
void DupRoomHall::leaveRoom(const std::string& playerId) {
    const auto room = roomOf(playerId);
    if (!room) return;
    auto& members = _rooms.at(*room).members;
    const auto leaving = std::ranges::find(members, playerId, &Member::id);
    // Read before the erase, because a bot's shown number differs from his actor's id.
    const std::int64_t leavingId = leaving->look.id;
    // Sent while the leaver is still entered in the room, so that he hears of it too; toMembers
    // would no longer find him later.
    toMembers(*room, SC_MULTI_LEAVE_ROOM{.player_id = leavingId});
    const bool isBot = !isPlaying(playerId);
    members.erase(leaving);
    _roomOf.erase(playerId);
    if (isBot) sendHome(playerId);
    // With bot A, bot B, player C and player D left, the search stops at C and the rotation below
    // gives C, A, B, D. If a player is already first, the order stays as it is.
    const auto player = std::ranges::find_if(members, [this](const Member& member) { return isPlaying(member.id); });
    if (player == members.end()) {
        for (const Member& bot : members) {
            // Each bot must be released from the map, or addBot would pass him over from then on.
            _roomOf.erase(bot.id);
            sendHome(bot.id);
        }
        _rooms.erase(*room);
        return;
    }
    // The lead goes to the first player left: a member that a call brought cannot start the room.
    std::rotate(members.begin(), player, player + 1);
    // The marks are rebuilt from the new order, so exactly one member carries the lead even when
    // it has not changed hands.
    for (Member& member : members) member.look.is_leader = 0;
    members.front().look.is_leader = 1;
    members.front().look.ready = 1;
    sendRoomInfo(*room);
}

SC_MULTI_ROOM_INFO DupRoomHall::infoOf(std::int64_t roomId) const {
    const Room& room = _rooms.at(roomId);
    SC_MULTI_ROOM_INFO info{.room_id = roomId, .dup_id = room.dupId};
    // Looks are copied in the order of the room, so the leader comes first.
    for (const Member& member : room.members) info.members.push_back(member.look);
    return info;
}

void DupRoomHall::sendRoomInfo(std::int64_t roomId) {
    toMembers(roomId, infoOf(roomId));
}

// Goes through the connected players rather than the member list, which leaves out bots. Whoever
// should receive a packet must be entered in _roomOf at the time of the call.
void DupRoomHall::toMembers(std::int64_t roomId, const auto& packet) const {
    for (const auto session : _server.players()) {
        if (roomOf(session->character->id()) == roomId) session->send(packet);
    }
}

}  // namespace dev
