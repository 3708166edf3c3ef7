// The pet boss activity: while its kind of the loop cycle is open, each character climbs the round's chain of stages
// with the pet boss formation, starts each new day of the round at its first stage with the stages passed before to
// sweep, and may challenge the players of the activity's ranking, which also holds generated players; rank changes
// are pushed to both sides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetBossProtocol.h"

struct PetBossStageRow;

namespace dev {

class PetBosses : public Topic {
public:
    static constexpr const char* StageTable = "new01_pet_boss_config";
    static constexpr int GeneratedPlayers = 30;

    explicit PetBosses(Server& server);

    void onEntry(Session& session) override;
    /// What changed while the connection was cut was told to nobody: the state comes again.
    void onResume(Session& session) override { onEntry(session); }

    /// One of the ranking, as other rankings see it.
    struct Standing {
        std::string playerId;
        std::string name;
        int level = 0;
        /// The furthest stage reached this round.
        int topStage = 0;
    };
    /// The ranking, first place first.
    std::vector<Standing> standings();

private:
    struct Entry {
        std::string playerId;
        std::optional<int> seed;
        std::string name;
        int level = 0;
    };

    void onFight(Session& session, const CS_PET_BOSS_FIGHT&);
    void onSweep(Session& session, const CS_PET_BOSS_SWEEP&);
    void onChallenge(Session& session, const CS_PET_BOSS_CHALLENGE_PLAYER& request);
    void addGmCommands();
    void onNewDay(std::int64_t day);
    /// The character's figures, begun anew when a new round has started, and back at the first stage on a new day.
    SC_PET_BOSS_INFO& stateOf(Character& character);
    std::vector<const PetBossStageRow*> stagesOfRound() const;
    /// The activity's state in the loop cycle, 0 when the cycle does not list it.
    int activityState() const;
    bool isOpen() const;
    /// The text that refuses a fight, none while the activity is open and not being settled.
    std::optional<int> fightRefusal() const;
    /// The furthest stage that one of the ranking has reached this round.
    int topStageOf(const Entry& entry);
    int rankOf(Character& character);
    SimCamp campOf(const Entry& entry);

    std::vector<Entry> _ranking;
};

}  // namespace dev
