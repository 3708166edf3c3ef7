// The dungeons: entry by each kind's rules into a copy of the first mission's map, the missions' monsters, the trace,
// the pass with its awards given once, the report, the exit prompt when the clock runs out, and leaving for where the
// player came from. A character's runs and clears are saved with it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "devserver/topics/dup/DupRun.h"
#include "devserver/topics/dup/DupSaves.h"
#include "devserver/topics/world/Actor.h"

struct DupConfigRow;
struct DupMissionRecord;

namespace dev {
struct DupRule;
}

namespace dev {

class World;

class Dungeons : public Topic {
public:
    /// Result codes of an entry; their texts are the client's.
    enum Refusal : int {
        Granted = 0,
        LevelTooLow = 1,
        NoSuchDungeon = 2,
        WrongMap = 3,
        VipTooLow = 4,
        NoRunsLeft = 5,
        PreviousStageFirst = 6,
        Escorting = 7,
        AlreadyInside = 8,
        RoomNotReady = 9,
        OutsideItsActivity = 12,
        /// Not open to this player: a story or bounty dungeon without its task, a chest stage or the boss family's
        /// guide fought again.
        NotOpenToHim = 13,
    };

    explicit Dungeons(Server& server);

    void update(double dt) override;

    /// Checks the entry and lets the player in, or tells him why not.
    /// `paysForPlace`: the player pays gold for an extra place, where the kind sells one.
    void apply(Session& session, int dupId, bool paysForPlace = false);
    /// Lets the player into the dungeon on the owner's copy, without the checks (a room passes its own owner); by
    /// default the kind's copy.
    void enter(Session& session, int dupId, std::optional<std::string> owner = {}, bool paysForPlace = false);
    /// The player's run; empty outside a dungeon.
    Ptr<DupRun> runOf(const Session& session);
    /// Whether the player stands on a dungeon's map: he leaves it by its own way out, which settles his run, and no
    /// other mode's way in takes him from there.
    static bool isInside(const Session& session);
    /// Whether the player stands on an open map, from which a dungeon is entered.
    static bool isOnOpenMap(const Session& session);
    DupSaves savesOf(Character& character);
    /// Where the run's current monsters stand.
    std::optional<Place> placeOf(const DupRun& run) const;
    /// The players whose runs are fought on the run's copy, the run's own player among them.
    std::vector<Ptr<Session>> playersOn(const DupRun& run);
    /// Tells the player the kind's trace again.
    void sendTrace(Session& session);
    /// Every kind's lobby panel, from the saved state.
    void sendPanels(Session& session);
    Server& server() { return _server; }
    /// The missions a run has cleared.
    static int clearedMissions(const DupRun& run);
    /// What a mission pays, counted from 1: its first clear's award on the dungeon's first clear.
    static std::vector<RewardRecord> awardsOf(const DupRun& run, int mission);
    /// What a sweep of a dungeon cleared before pays: every mission's repeat award.
    static DupSweepRecord sweepRecordOf(const DupConfigRow& row);
    /// What a passed run has given, as the result window lists it: the missions' awards, then the dungeon's own.
    static std::vector<DupAwardGroup> awardGroupsOf(const DupRun& run);
    World& world() { return _world; }

    /// A run was passed whole, before its pass notice.
    Signal<Session&, const DupRun&> passed;
    /// The player has left a dungeon, by its way out or when its clock ran out.
    Signal<Session&> left;
    /// A passed run's report has been sent, once.
    Signal<Session&, const DupRun&> reported;

private:
    void onApply(Session& session, const CS_DUP_APPLY& request);
    void onExit(Session& session, const CS_DUP_EXIT& request);
    void onReport(Session& session, const CS_DUP_REPORT&);
    /// Pays what the kind's sweep covers and tells the player.
    void onSweep(Session& session, const CS_DUP_SWEEP& request);
    /// A passed run goes on to another dungeon of its kind without leaving: the next stage, or the same again.
    void onNext(Session& session, const CS_DUP_NEXT& request);
    void addGmCommands();

    /// How the player comes to the dungeon: from a map outside, or going on from a dungeon of the same kind.
    enum class Way { FromOutside, GoingOn };
    Refusal check(Session& session, int dupId, Way way = Way::FromOutside, bool paysForPlace = false);
    /// Whether a fellow on the copy has placed the run's current monsters there.
    bool isPlacedByAnother(const Session& session, const DupRun& run, int copy);
    /// A run entering a copy on which its dungeon is being fought takes up the fight where it stands.
    void joinFellows(DupRun& run);
    void onMapEntered(Session& session);
    void spawnMission(DupRun& run, Place place);
    /// Credits the blow to the striker's run.
    void onKilled(Session& session, Actor& monster);
    void onGone(Actor& monster);
    void onWounded(Actor& caster, Actor& target, std::int64_t damage);
    void onFell(Actor& killer, Actor& fallen);
    void loadAwardGroups();
    bool isWaveCleared(Place place) const;
    /// A kill on a copy counts for every run on it; the wave's end moves each of them on.
    void countKill(Session& session, DupRun& run, int tid, bool cleared);
    void nextMission(Session& session, DupRun& run);
    /// The trace again once the begin count-down is over, for a kind whose panel waits for it.
    void tellTheBegin(Session& session, DupRun& run);
    /// A wave that waited out its pause comes.
    void bringWaitingWave(Session& session, DupRun& run);
    /// Takes the player to where a mission begins, on the run's copy.
    void moveTo(Session& session, const DupRun& run, const DupMissionRecord& mission);
    /// A run ended early is paid for the missions it has cleared, and not told of a pass.
    void pass(Session& session, DupRun& run, bool isWhole = true);
    int runKeyOf(const DupRule& rule, int dupId) const;
    /// The dungeon's own groups come only with a whole pass.
    void giveAwards(Session& session, DupRun& run, bool isWhole);
    /// The clock has run out, or the player has fallen in a dungeon for one: the failure window, and no pass.
    void fail(Session& session, DupRun& run);
    void leave(Session& session);
    /// Ends the player's run, keeping it for its report.
    void finish(Session& session, DupRun& run);
    void onNewDay(std::int64_t day);

    /// A group of awards that a dungeon pays besides its missions': the featured award, a fame title.
    struct AwardGroup {
        int dupId = 0;
        int type = 0;
        int awardId = 0;
        bool firstClearOnly = false;
    };

    World& _world;
    std::vector<AwardGroup> _awardGroups;
    /// By character.
    std::map<std::string, DupRun> _runs;
    /// Runs that have ended, kept for their report, by character.
    std::map<std::string, DupRun> _ended;
    Interval _checkInterval;
};

}  // namespace dev
