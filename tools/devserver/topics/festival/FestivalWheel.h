// The festival lucky wheel for each character, while its operating record runs: sixteen weighted prizes, the costs of
// a single and a ten-roll with the money each takes, the day's free rolls and rolls, the happy value, the awards for
// rolls in a day and the ranking by happy value, and the logs of the player's own and everyone's draws, bots' too.
// The rows come from a file that a game master's command reads again.
#pragma once

#include <string>
#include <vector>

#include "devserver/server/Interval.h"
#include "devserver/server/Server.h"
#include "protocol/OperateActivityProtocol.h"

namespace dev {

class FestivalWheel : public Topic {
public:
    explicit FestivalWheel(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;
    /// Everything of the character's wheel starts afresh.
    void reset(Session& session);

private:
    struct Prize {
        RewardRecord item;
        int weight = 1;
        bool isRare = false;
    };
    struct Rival {
        std::string name;
        std::int64_t happyValue = 0;
    };

    void load();
    void addGmCommands();
    bool isOpen(Session& session) const;
    void sendState(Session& session);
    /// The free rolls and the rolls of the day start again at the server's midnight.
    void renewDay(Character& character) const;
    SC_HAPPY_ROLL_INFO infoOf(Character& character) const;
    void onRoll(Session& session, const CS_HAPPY_ROLL& request);
    /// Takes a free roll, bound gold or gold for the roll and gives what it drew; false when nothing covers it.
    bool pay(Session& session, int count, const std::vector<RewardRecord>& drawn);
    std::vector<RewardRecord> draw(int count);
    void logDraws(Session& session, const std::vector<RewardRecord>& drawn);
    void logServer(HappyRollLog log);
    void onAcknowledged(Session& session, const CS_HAPPY_ROLL_GET&);
    void onLog(Session& session, const CS_HAPPY_ROLL_LOG&);
    void onActiveAward(Session& session, const CS_HAPPY_ROLL_ACTIVE_AWARD& request);
    void onRank(Session& session, const CS_HAPPY_ROLL_RANK&);
    void botRoll();

    SC_HAPPY_ROLL_CFG _config;
    std::vector<Prize> _prizes;
    int _freeRollsPerDay = 1;
    std::vector<Rival> _rivals;
    std::vector<std::string> _botNames;
    double _botEvery = 0;
    Interval _botRollInterval{Interval::AT_ONCE};
    /// Everyone's rare draws and the bots', oldest first.
    std::vector<HappyRollLog> _serverLog;
    std::int64_t _nextLogId = 1;
};

}  // namespace dev
