// The rooms of the multi-player dungeons: a player opens one for a dungeon, others join it from the list, by quick
// join, by an invitation or when its call brings a bot; members get ready, and the leader's entry takes the room's
// players into one copy. A player's runs of the day are counted across the multi-player dungeons.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/DupProtocol.h"

namespace dev {

class DupRoomHall : public Topic {
public:
    static constexpr int RUNS_A_DAY = 3;
    static constexpr std::size_t ROOM_SIZE = 3;

    explicit DupRoomHall(Server& server);

    /// The room of a player; empty outside one.
    std::optional<std::int64_t> roomOf(const std::string& playerId) const;
    bool isLeader(const std::string& playerId) const;
    /// The dungeon that the room was opened for.
    int dupIdOf(std::int64_t roomId) const { return _rooms.at(roomId).dupId; }
    /// Every member but the leader is ready, and none is still inside a run.
    bool isReady(std::int64_t roomId) const;
    /// A member out of a run is ready for the next only once he goes on.
    void endRunOf(const std::string& playerId);
    /// The players of the room other than this one.
    std::vector<Ptr<Session>> mates(std::int64_t roomId, const std::string& playerId) const;
    /// The actor ids of the world's idle players who joined the room.
    std::vector<std::string> botsOf(std::int64_t roomId) const;
    /// An idle player who fought beside a room goes back to the town, where calls find him.
    void sendHome(const std::string& botId);
    int runsLeft(Session& session);
    void sendPanel(Session& session);
    void onEntry(Session& session) override;
    void onLeave(Session& session) override;

private:
    struct Member {
        std::string id;
        DupMultiMember look;
    };
    struct Room {
        int dupId = 0;
        std::vector<Member> members;
    };

    void onPanel(Session& session, const CS_DUP_MULTI_PANEL&) { sendPanel(session); }
    void onRooms(Session& session, const CS_MULTI_ROOMS& request);
    void onCreateRoom(Session& session, const CS_MULTI_CREATE_ROOM& request);
    void onRoomInfo(Session& session, const CS_MULTI_ROOM_INFO&);
    void onJoin(Session& session, const CS_MULTI_JOIN_ROOM& request);
    void onQuickJoin(Session& session, const CS_MULTI_QUICK_JOIN_ROOM& request);
    void onLeaveRoom(Session& session, const CS_MULTI_LEAVE_ROOM&) { leaveRoom(session.character->id()); }
    void onExpel(Session& session, const CS_MULTI_EXPEL_ROOM& request);
    void onReady(Session& session, const CS_MULTI_READY& request);
    void onReadyNotice(Session& session, const CS_MULTI_READY_NOTICE&);
    void onInvite(Session& session, const CS_MULTI_INVITE& request);
    void onRecruit(Session& session, const CS_MULTI_RECRUIT&);
    /// After a run, a member is ready for the next; the leader, once all are, takes the room in again.
    void onContinue(Session& session, const CS_DUP_MULTI_CONTINUE&);
    void setReady(std::int64_t roomId, const std::string& playerId, int ready);

    /// 0 joined; else the refusal's code.
    int join(Session& session, std::int64_t roomId);
    void addBot(std::int64_t roomId);
    /// Some member is inside the room's dungeon.
    bool isInRun(const Room& room) const;
    /// The member is a player on line, not one that a call brought.
    bool isPlaying(const std::string& memberId) const;
    void leaveRoom(const std::string& playerId);
    bool refusesToRoom(Session& session, int requestId);
    void sendRoomInfo(std::int64_t roomId);
    SC_MULTI_ROOM_INFO infoOf(std::int64_t roomId) const;
    void toMembers(std::int64_t roomId, const auto& packet) const;
    DupMultiMember lookOf(Session& session) const;

    std::map<std::int64_t, Room> _rooms;
    std::map<std::string, std::int64_t> _roomOf;
    std::map<std::string, int> _browsing;
    std::int64_t _nextRoom = 1;
};

}  // namespace dev
