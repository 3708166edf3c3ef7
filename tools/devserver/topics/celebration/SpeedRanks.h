// The speed ranks of the activity cycle: one race for each of the cycle's race kinds that runs, each a row of a file
// (its measure, brackets, extra awards, target and showcase). Races rank the values that other topics keep: the
// limit dungeon's furthest stage, the pet boss ranking, each guild's best goddess wave, and the rise of fight power.
// Claims open at the kind's calc time and pay where the player stood then; at each server midnight the bracket holders
// of the day are recorded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/OpenServerRankProtocol.h"

namespace dev {

class SpeedRanks : public Topic {
public:
    explicit SpeedRanks(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// One race of the file.
    struct Bracket {
        int high = 0;
        int low = 0;
        std::string desc;
        std::vector<RewardRecord> award;
        std::vector<RewardRecord> extra;
        /// The guild race's wave that the bracket asks for; 0 none.
        std::int64_t need = 0;
    };
    struct Target {
        std::int64_t value = 0;
        std::string desc;
        std::vector<RewardRecord> award;
    };
    struct Race {
        int type = 0;
        std::string measure;
        std::string caption;
        std::string pets;
        std::string titles;
        std::string connect;
        std::string image;
        std::string des;
        std::vector<Bracket> brackets;
        /// The improvement race's targets in place of brackets.
        std::vector<Target> tiers;
        Target target;
    };

private:
    struct Standing {
        SpeedRankEntry entry;
        Character* character = nullptr;
        /// The guild of a guild race's standing; its members stand there.
        std::string guildId;
    };

    void addGmCommands();
    std::optional<int> runningType() const;
    const Race* raceOf(int type) const;
    std::int64_t calcTime(int type) const;
    /// Best first, each with its place.
    std::vector<Standing> standings(const Race& race);
    std::vector<Standing> playerStandings(const Race& race);
    int botDaysOf(const Race& race) const;
    std::vector<Standing> guildStandings();
    /// The player's own standing: his own, or in the guild race his guild's.
    bool isOwn(const Standing& standing, const Character& character) const;
    std::int64_t fightAtStart(Character& character);
    std::int64_t ownValue(Character& character, const Race& race);
    SC_SPEED_RANK_PANEL panelOf(Session& session);
    /// The panel's award rows: the rank brackets, the tiers and the player's own target, with his state in each.
    std::vector<SpeedRankAwardRow> awardRowsOf(Character& character, const Race& race, int rank, std::int64_t own);
    int stateOf(Character& character, int type, int sort, bool reached, bool metEarly) const;
    std::string claimKey(int type, int sort) const;
    void recordHolders();
    void sendPanels();

    void onPanel(Session& session, const CS_SPEED_RANK_PANEL&);
    void onAward(Session& session, const CS_SPEED_RANK_AWARD& request);
    void onRank(Session& session, const CS_SPEED_RANK& request);
    void onModel(Session& session, const CS_SPEED_RANK_MODEL& request);

    std::vector<Race> _races;
    /// Holders by race and bracket, one a day of the running cycle.
    std::map<int, std::map<int, std::vector<SpeedRankDailyHolder>>> _holders;
    std::int64_t _holdersOfCycle = 0;
    /// Days that a game master has added to the bots' climb.
    int _botDays = 0;
};

}  // namespace dev
