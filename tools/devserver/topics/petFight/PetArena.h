// The pet arena: one ranking of every character and of generated opponents, three targets a view, challenges that
// swap ranks, the daily fame by rank, challenges that gold buys by VIP level, and a cool-down that grows with each
// fight. Records are kept on both sides of a fight, and the ranking across restarts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "devserver/topics/schedule/Hall.h"
#include "protocol/PetPVPProtocol.h"

namespace dev {

class PetArena : public Topic {
public:
    static constexpr int GENERATED_OPPONENTS = 120;
    static constexpr int DAILY_CHALLENGES = 5;
    static constexpr int COOLDOWN_PER_FIGHT = 600;
    static constexpr int COOLDOWN_LIMIT = 1800;
    static constexpr int RECORDS_KEPT = 20;

    explicit PetArena(Server& server);
    ~PetArena() override { save(); }

    void onEntry(Session& session) override;
    /// The rank of a character, which joins the ranking at its end the first time it is asked for.
    int rankOf(Character& character);
    /// The day's challenges of a character: those made so far, of all it may make, the bought ones too.
    Hall::DayCount challengesToday(Character& character);
    void save() const;

private:
    /// One place of the ranking.
    struct Entry {
        std::string playerId;
        /// Generated opponents fight with a team of this seed.
        std::optional<int> seed;
        std::string name;
        int head = 0;
        int level = 0;
    };

    void onMainView(Session& session, const CS_PET_PVP_MAIN_VIEW&);
    void onRefresh(Session& session, const CS_PET_PVP_REFRESH_TARGET&);
    void onFight(Session& session, const CS_PET_PVP_FIGHT_TARGET& request);
    void onCheck(Session& session, const CS_PET_PVP_CHECK_TARGET& request);
    void onGetFame(Session& session, const CS_PET_PVP_GET_FAME&);
    void onClearCd(Session& session, const CS_PET_PVP_CLEAR_CD_TIME&);
    void onRecord(Session& session, const CS_PET_PVP_RECORD&);
    void onRankView(Session& session, const CS_PET_PVP_RANK_VIEW& request);
    void onBuy(Session& session, const CS_PET_PVP_BUY_TIMES&);
    void onNewDay(std::int64_t day);
    void addGmCommands();
    /// The generated rival of that number: a person of the world, with a portrait that he may wear.
    static Entry rivalOf(int number);
    void seedLadder();
    void load();

    /// The places from which the cards of a rank are drawn.
    struct Reach {
        int first = 1;
        int last = 0;
    };
    Reach reachOf(int rank) const;
    /// A place that the challenger was offered, on his cards or in the ranking.
    bool mayChallenge(Character& character, int own, int rank) const;
    /// Draws the character's cards, which are then the places of the ranking that he may challenge besides its first.
    std::vector<PetPVPTarget> offerTargets(Character& character);
    SC_PET_PVP_MAIN_VIEW mainViewOf(Session& session);
    std::vector<PetPVPTarget> pickTargets(int rank);
    PetPVPTarget targetOf(int rank);
    SimCamp campOf(const Entry& entry);
    Ptr<Character> characterOf(const Entry& entry) const;
    /// A character goes by his name and portrait of now, which he may have changed since he joined the ranking.
    std::string nameOf(const Entry& entry) const;
    int headOf(const Entry& entry) const;
    int vipOf(const Entry& entry) const;
    /// Answers a challenge of a place the challenger may not fight, with no attempt or in his cool-down.
    bool refusesChallenge(Session& session, int own, const CS_PET_PVP_FIGHT_TARGET& request);
    /// The challenger's rank before and after a fight.
    struct Move {
        int from = 0;
        int to = 0;
    };
    /// Writes the fight into the records of both sides, and tells a beaten player who is on line that he fell.
    void recordBout(Character& character, const Entry& target, const PetBattleReport& report, Move challenger,
                    int targetRank);
    void swapIfBetter(int challenger, int target);
    void record(Character& character, PetPVPRecord record);
    std::int64_t fameOfRank(int rank) const;
    void refreshDay(Character& character);
    std::int64_t& number(Character& character, const char* name);

    std::vector<Entry> _ladder;
    /// By character: the players on the cards last drawn for him.
    std::map<std::string, std::vector<std::string>> _offered;
};

}  // namespace dev
