// The multi-player dungeon: the room's leader takes its players into one copy, where buffs lie to be taken; the trace
// lists its bosses and the damage of those inside.
#include <algorithm>

#include "devserver/server/Session.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/RoomBuffs.h"
#include "devserver/topics/dup/RoomHall.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "schema/dup_config.h"

namespace dev {
namespace {

/// A kill counts for this much damage in the ranking.
constexpr std::int64_t ROOM_DAMAGE_OF_A_KILL = 1000;

/// The room's idle players come into the leader's copy beside him and fight its bosses from there.
void bringBots(Dungeons& dungeons, Session& leader, const std::vector<std::string>& bots) {
    World& world = dungeons.server().topic<World>();
    const auto actor = world.actorOf(leader);
    if (!actor) return;
    for (const std::string& id : bots) {
        const auto bot = world.find(id);
        if (!bot || bot->place() == actor->place()) continue;
        bot->home = actor->position;
        world.relocate(*bot, actor->place(), actor->position);
    }
}

class MultiKind : public DupKind {
public:
    int checkEntry(Dungeons& dungeons, Session& session, const DupConfigRow& row,
                   bool /*paysForPlace*/) const override {
        DupRoomHall& rooms = dungeons.server().topic<DupRoomHall>();
        const std::string& id = session.character->id();
        const auto room = rooms.roomOf(id);
        // The leader takes his room into the dungeon it was opened for, whose level its members reach.
        if (!room || !rooms.isLeader(id) || rooms.dupIdOf(*room) != row.id || !rooms.isReady(*room))
            return Dungeons::RoomNotReady;
        // The leader takes his players in with him: each of them spends a run of his own, comes from an open map as
        // the leader does (no other mode's map is left behind for the room), and none leaves an escort on its way,
        // which stays on the open map.
        const auto mates = rooms.mates(*room, id);
        if (std::ranges::any_of(mates, [&rooms](const Ptr<Session>& mate) {
                return rooms.runsLeft(*mate) == 0 || !Dungeons::isOnOpenMap(*mate);
            }))
            return Dungeons::RoomNotReady;
        Escorts& escorts = dungeons.server().topic<Escorts>();
        if (std::ranges::any_of(mates,
                                [&escorts](const Ptr<Session>& mate) { return escorts.isEscorting(*mate->character); }))
            return Dungeons::Escorting;
        return rooms.runsLeft(session) > 0 ? 0 : Dungeons::NoRunsLeft;
    }
    /// Every member's page asks to start a full room whose members are ready, as the leader's does: the leader's
    /// takes them all in, and theirs are not told that only he may.
    bool isEnteredByAnother(Dungeons& dungeons, Session& session, const DupConfigRow& row) const override {
        const DupRoomHall& rooms = dungeons.server().topic<DupRoomHall>();
        const std::string& id = session.character->id();
        const auto room = rooms.roomOf(id);
        return room && !rooms.isLeader(id) && rooms.dupIdOf(*room) == row.id;
    }
    void onEnter(Dungeons& dungeons, Session& session, DupRun& run) const override {
        DupRoomHall& rooms = dungeons.server().topic<DupRoomHall>();
        const std::string& id = session.character->id();
        const auto room = rooms.roomOf(id);
        if (!room || !rooms.isLeader(id)) return;
        dungeons.server().topic<RoomBuffs>().lay(run);
        for (const auto mate : rooms.mates(*room, id)) {
            if (!dungeons.runOf(*mate)) dungeons.enter(*mate, run.dupId, run.owner);
        }
    }
    void onArrive(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        dungeons.server().topic<RoomBuffs>().tell(session, run);
        const DupRoomHall& rooms = dungeons.server().topic<DupRoomHall>();
        const std::string& id = session.character->id();
        const auto room = rooms.roomOf(id);
        if (room && rooms.isLeader(id)) bringBots(dungeons, session, rooms.botsOf(*room));
    }
    /// A member's run ends: he is ready for the next once he goes on. The leader's: the idle players who fought beside
    /// the room go back to the town.
    void onEnd(Dungeons& dungeons, Session& session, const DupRun& /*run*/) const override {
        DupRoomHall& rooms = dungeons.server().topic<DupRoomHall>();
        rooms.endRunOf(session.character->id());
        const auto room = rooms.roomOf(session.character->id());
        if (!room || !rooms.isLeader(session.character->id())) return;
        for (const std::string& id : rooms.botsOf(*room)) rooms.sendHome(id);
    }
    void sendTrace(Dungeons& dungeons, Session& session, const DupRun& run) const override {
        SC_DUP_MULTI_TRACE trace{.end_time = run.endsAt, .is_first = run.firstClear ? 0 : 1};
        for (const auto& [tid, total] : run.monstersToBeat()) {
            const auto killed = run.killed.find(tid);
            const bool down = run.passed || (killed != run.killed.end() && killed->second >= total);
            trace.dup_boss.push_back({.tid = tid, .state = down ? 1 : 0});
        }
        session.send(trace);
        SC_DUP_MULTI_HURTRANK rank{.max_hp =
                                       static_cast<std::int64_t>(run.monstersToBeat().size()) * ROOM_DAMAGE_OF_A_KILL};
        for (const auto inside : dungeons.playersOn(run)) {
            const auto theirs = dungeons.runOf(*inside);
            rank.rank.push_back(
                {.name = baseData(*inside).name, .hurt = theirs ? theirs->killsInAll * ROOM_DAMAGE_OF_A_KILL : 0});
        }
        session.send(rank);
    }
    /// A dungeon cleared before is swept alone, for one of the day's runs.
    std::vector<DupSweepRecord> sweep(Dungeons& dungeons, Session& session, int dupId) const override {
        const auto row = ConfigManager::getDupCfg(dupId);
        DupSaves saves = dungeons.savesOf(*session.character);
        if (!row || !saves.hasCleared(dupId) || dungeons.server().topic<DupRoomHall>().runsLeft(session) == 0)
            return {};
        saves.countRun(dupId);
        return {Dungeons::sweepRecordOf(*row)};
    }
    void sendPanel(Dungeons& dungeons, Session& session) const override {
        dungeons.server().topic<DupRoomHall>().sendPanel(session);
    }
};

}  // namespace

const DupKind& multiKind() {
    static const MultiKind kind;
    return kind;
}

}  // namespace dev
