// The rush ranks after a merge, types 7 to 10 from the merge activities' file: each runs between two merge days and
// ranks every saved character and bot by its bond levels or by the gold spent during it, with place awards claimed
// after its end and target awards as soon as they are reached, an ended one as the player stood at its end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/MergeRankActivityProtocol.h"

namespace dev {

class MergeRushRanks : public Topic {
public:
    explicit MergeRushRanks(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    struct Row {
        int sort = 0;
        int rankUp = 0;
        int rankLow = 0;
        std::int64_t least = 0;
        std::vector<RewardRecord> awards;
    };
    struct Contest {
        int type = 0;
        int startDay = 0;
        int endDay = 0;
        /// Seconds into the end day at which it ends; a whole day by default.
        std::int64_t endsAt = 0;
        std::vector<Row> places;
        std::vector<Row> targets;
    };
    struct Ranked {
        std::string id;
        std::string name;
        int vip = 0;
        std::int64_t value = 0;
        /// 0 for none.
        int place = 0;
    };

    void load();
    void addGmCommands();
    void tellEveryone();
    void onPanel(Session& session, const CS_MERGE_RANK_ACTIVITY_PANEL& request);
    void onRank(Session& session, const CS_MERGE_RANK_ACTIVITY_RANK& request);
    void onAward(Session& session, const CS_MERGE_RANK_ACTIVITY_AWARD& request);
    void onSpent(Session& session, int attribute, std::int64_t amount);

    Ptr<const Contest> contestOf(int type) const;
    MergeRankStateRecord stateOf(const Contest& contest) const;
    /// From the first merge day to the day after the last.
    bool isOpen() const;
    bool isRunning(const Contest& contest) const;
    bool hasEnded(const Contest& contest) const;
    std::int64_t valueOf(const Contest& contest, const std::string& playerId, Ptr<Character> character) const;
    /// Those with a value, the highest first; an ended contest's as it stood when it was first asked for after its end.
    std::vector<Ranked> ranking(const Contest& contest);
    std::vector<Ranked> rankingNow(const Contest& contest);
    /// Gives each one ranked, the best first, the first place below the last one given whose least value he reaches.
    static void givePlaces(const Contest& contest, std::vector<Ranked>& ranked);
    static int placeOf(const std::vector<Ranked>& ranked, const std::string& playerId);
    int awardState(const Contest& contest, const Row& row, bool isPlace, int place, std::int64_t value,
                   Character& character) const;
    SC_MERGE_RANK_ACTIVITY_PANEL panelOf(const Contest& contest, Session& session);
    std::string claimKey(int type, int sort) const;

    std::vector<Contest> _contests;
    /// The bond levels that bots hold, set by a game master.
    std::int64_t _botBonds = 0;
    /// The rankings of ended contests, by type and merge count: the bonds and the bots' spending go on moving after
    /// the end, and the list and places must not.
    std::map<std::pair<int, int>, std::vector<Ranked>> _endRankings;
};

}  // namespace dev
