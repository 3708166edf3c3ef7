// How each kind of dungeon is let in, traced and reported: one row a kind. What kinds share is in Dungeons; what a
// kind adds is its DupKind.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/DupProtocol.h"

struct DupConfigRow;

namespace dev {

class Dungeons;
class Session;
struct DupRun;

/// What a kind of dungeon does beyond the shared run. Every step does nothing unless the kind says otherwise.
class DupKind {
public:
    virtual ~DupKind() = default;

    /// Tells the player what the trace panel shows; on entry and whenever it changes.
    virtual void sendTrace(Dungeons& /*dungeons*/, Session& /*session*/, const DupRun& /*run*/) const {}
    /// A monster of the run has fallen, before the wave is looked at.
    virtual void onKill(Dungeons& /*dungeons*/, Session& /*session*/, DupRun& /*run*/, int /*tid*/) const {}
    /// A wave is cleared and another follows; true when the kind has moved the run on itself.
    virtual bool onWaveCleared(Dungeons& /*dungeons*/, Session& /*session*/, DupRun& /*run*/) const { return false; }
    /// Seconds between a wave's fall and the next wave's coming on the same map.
    virtual int wavePauseSeconds() const { return 0; }
    /// A report asked before the pass ends the run, paid for the missions cleared.
    virtual bool endsEarlyOnReport() const { return false; }
    /// Answers the report of a passed run: by default its time, its award groups and the numbers its end left.
    virtual void sendReport(Dungeons& dungeons, Session& session, const DupRun& run) const;
    /// Sends the kind's lobby panel from the character's saved state.
    virtual void sendPanel(Dungeons& /*dungeons*/, Session& /*session*/) const {}
    /// A refusal of the kind's own beyond the shared checks, or 0. `paysForPlace`: the player offers gold for a place.
    virtual int checkEntry(Dungeons& /*dungeons*/, Session& /*session*/, const DupConfigRow& /*row*/,
                           bool /*paysForPlace*/) const {
        return 0;
    }
    /// Whether another's entry answers the player's asking, which then goes unanswered: a room's member asks to start
    /// with the room, which its leader takes in.
    virtual bool isEnteredByAnother(Dungeons& /*dungeons*/, Session& /*session*/, const DupConfigRow& /*row*/) const {
        return false;
    }
    /// Whether the player may come in once the day's runs are used up.
    virtual bool mayRunPastItsRuns(Dungeons& /*dungeons*/, Session& /*session*/) const { return false; }
    /// How long a run that begins now may last, given the dungeon's own time.
    virtual std::int64_t runSeconds(Dungeons& /*dungeons*/, Session& /*session*/, std::int64_t ownSeconds) const {
        return ownSeconds;
    }
    /// Whose copy of the dungeon's maps a run is fought on: by default the player's own.
    virtual std::string copyOwner(Dungeons& dungeons, Session& session, int dupId) const;
    /// The player has been let in and stands at the first mission.
    virtual void onEnter(Dungeons& /*dungeons*/, Session& /*session*/, DupRun& /*run*/) const {}
    /// The player stands on the run's copy, its monsters placed.
    virtual void onArrive(Dungeons& /*dungeons*/, Session& /*session*/, const DupRun& /*run*/) const {}
    /// The run is over: the player has left it, gone out by another way, or gone on to the next dungeon.
    virtual void onEnd(Dungeons& /*dungeons*/, Session& /*session*/, const DupRun& /*run*/) const {}
    /// The run is passed and its awards are given, before the pass notice.
    virtual void onPass(Dungeons& /*dungeons*/, Session& /*session*/, DupRun& /*run*/) const {}
    /// The dungeons that a sweep from this one covers, each with its awards; none when it cannot be swept.
    virtual std::vector<DupSweepRecord> sweep(Dungeons& /*dungeons*/, Session& /*session*/, int /*dupId*/) const {
        return {};
    }
};

/// The kind of award group in which a run or a sweep pays what it gives.
inline constexpr int RUN_AWARD_GROUP = 1;

/// One kind of dungeon, as the server lets it in and runs it.
struct DupRule {
    int type = 0;
    /// Runs a day of each dungeon of the kind; 0 for no limit.
    int dailyRuns = 0;
    /// The runs of all the kind's dungeons count together.
    bool runsByKind = false;
    /// The player's VIP level must reach the dungeon's `vip_lv`.
    bool checksVip = false;
    /// Only the stage after the last one passed may be entered.
    bool nextStageOnly = false;
    /// The game function that opens the kind; none when its dungeons open by their level alone.
    int function = 0;
    /// Seconds the monsters wait before the run begins.
    int beginSeconds = 3;
    /// Sent with the pass notice: seconds until the result window acts.
    int passSeconds = 0;
    /// The entry count-down is told to the players (a room's run).
    bool sendsEnterCd = false;
    /// The trace is told again when the begin count-down ends: the kind's panel, which opens after the arrival's
    /// trace has come, stays hidden until the next one.
    bool tracesAgainAtBegin = false;
    /// Entered from the extraterritorial field, not from a normal map.
    bool fromField = false;
    /// The client leaves at the pass notice: what the pass offers on the screen waits until the player is out and
    /// asks for the report.
    bool leavesAtPass = false;
    /// The report follows the pass notice unasked: the result window, which the client asks for nowhere, takes the
    /// player out by its count.
    bool reportsAtPass = false;
    Ptr<const DupKind> kind;
};

/// The row of a kind; empty for a kind the server does not run.
Ptr<const DupRule> dupRuleOf(int type);
std::span<const DupRule> dupRules();

}  // namespace dev
