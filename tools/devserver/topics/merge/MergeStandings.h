// The merge window's consume ranking, over every saved character and bot by the gold spent since the merge, with
// its targets claimed once each; and the guild places of the territory war in the merge days, which a game master
// sets, with the participation award, which a territory war fought to its end in the merge days earns.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/MergeActivityProtocol.h"

namespace dev {

class MergeStandings : public Topic {
public:
    explicit MergeStandings(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// Gold a character spent since the merge, or a bot's share of the ranking with what a game master had every
    /// bot spend.
    std::int64_t spentOf(const std::string& playerId, Ptr<Character> character) const;
    std::int64_t botSpending() const { return _botSpending; }

private:
    struct Standing {
        int rank = 0;
        std::int64_t spent = 0;
    };

    void load();
    void addGmCommands();
    void tellEveryone();
    void onSpent(Session& session, int attribute, std::int64_t amount);
    void onInfo(Session& session, const CS_MERGE_CONSUME_INFO&);
    void onRank(Session& session, const CS_MERGE_CONSUME_RANK&);
    void onConsumeAward(Session& session, const CS_MERGE_CONSUME_AWARD& request);
    void onTerritoryAward(Session& session, const CS_MERGE_TERRITORY_AWARD&);
    /// Earns the participation award, once a merge.
    void grantJoinAward(Session& session);

    /// Those who spent at least the entry amount, the most first.
    std::vector<MergeConsumeRankEntry> ranking();
    Standing standingOf(Session& session);
    SC_MERGE_CONSUME_INFO infoOf(Session& session);
    SC_MERGE_TERRITORY_PANEL territoryOf(Session& session) const;
    std::int64_t warTime() const;

    SC_MERGE_CONSUME_DATA _consume;
    int _rankedPlaces = 0;
    std::vector<MergeTerritoryRankAward> _placeAwards;
    std::vector<RewardRecord> _joinAward;
    /// The guilds' places, set by a game master.
    std::map<int, std::string> _guildPlaces;
    std::int64_t _botSpending = 0;
};

}  // namespace dev
