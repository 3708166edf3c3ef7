// The merge window's consume ranking, over every saved character and bot by the gold spent since the merge, with
// its targets claimed once each; and the guild places of the territory war in the merge days, which a game master
// sets, with the participation award, which a territory war fought to its end in the merge days earns. When the merge
// days are over, the ranking's bands and the guilds' places are paid by mail.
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
    void update(double dt) override;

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
    /// Each character's band of the ranking and each placed guild's award to its members, once a merge.
    void payAtClose();
    void payConsumeBands();
    void payGuildPlaces();
    /// Mails the awards unless the character had them for this merge already.
    void mailOnce(Character& character, std::string_view paidKey, const std::string& title, const std::string& text,
                  const std::vector<RewardRecord>& awards);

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
    /// The merge whose close has been paid, by its count; 0 before any.
    int _paidMerge = 0;
};

}  // namespace dev
