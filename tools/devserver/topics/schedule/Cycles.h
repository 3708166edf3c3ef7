// The rotating cycle of limited-time activities on the server's clock. Its rounds come from a file: each has a loop
// number, a length in days and, for each kind, the hours after the start at which it is announced, opens, clears,
// is settled and ends. A cycle runs only when a game master starts one; between cycles the loop number is 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/LoopActivityProtocol.h"

namespace dev {

class Cycles : public Topic {
public:
    explicit Cycles(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;
    /// The running cycle's round, or the empty record between cycles.
    SC_CYCLE_ACTIVITY_INFO info() const;
    /// Every kind's state in the running cycle.
    SC_CYCLE_ACTIVITY_STATE states() const;

    /// The running cycle's loop, round and times; empty between cycles.
    std::optional<SC_CYCLE_ACTIVITY_INFO> running() const;
    /// What tells one run of a cycle from the next, for what its players reached and claimed: when it was started,
    /// which moving it on to its next phase leaves as it was. 0 between cycles.
    std::int64_t runKey() const { return _running ? _running->begun : 0; }
    /// The kind is open or clearing in the running cycle.
    bool isKindOpen(int type) const;
    /// The kind's state in the running cycle; 0 while it has none.
    int stateOf(int type) const;
    /// Heard after the cycle started, moved on or ended.
    Signal<> changed;

private:
    /// Hours after the cycle's start.
    struct KindTimes {
        int type = 0;
        int announce = 0;
        int open = 0;
        int clear = 0;
        int settle = 0;
        int end = 0;
    };
    struct Round {
        int round = 0;
        int loop = 0;
        int days = 0;
        std::vector<KindTimes> kinds;
    };
    struct Running {
        std::size_t round = 0;
        /// Moved earlier as the cycle is moved on.
        std::int64_t start = 0;
        std::int64_t begun = 0;
    };

    void addGmCommands();
    /// False when no loop or round has that number.
    bool start(int loop);
    void moveToNextPhase();
    void end();
    void tellEveryone();
    /// Every moment at which the running cycle changes, in server time.
    std::vector<std::int64_t> changes() const;
    std::optional<std::int64_t> nextChange(std::int64_t after) const;
    std::string signature() const;

    std::vector<Round> _rounds;
    std::optional<Running> _running;
    /// Two runs started within one second are told apart all the same.
    std::int64_t _lastBegun = 0;
    std::string _lastSignature;
};

}  // namespace dev
