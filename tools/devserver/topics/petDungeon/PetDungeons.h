// The pet dungeon: stages fought one by one with the dungeon formation, the runs that clear the stages up to the top
// one again on their own, one every few seconds of the server's clock, banking their awards, the claim of the bank,
// a quick finish for gold (free by VIP) and the runs a day. A won stage and a claim give the formation's pets the
// stages' experience, raised by the collected pets' dungeon gifts.
#pragma once

#include <optional>
#include <vector>

#include "devserver/server/Server.h"
#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetDungeonProtocol.h"

namespace dev {

class PetDungeons : public Topic {
public:
    /// How often the server looks at the runs that are going.
    static constexpr double TickSeconds = 1;

    explicit PetDungeons(Server& server);

    void onEntry(Session& session) override;
    /// What changed while the connection was cut was told to nobody: the state comes again.
    void onResume(Session& session) override { onEntry(session); }

    /// The furthest stage that the character has cleared; 0 before the first.
    static int topStageOf(Character& character) { return stateOf(character).top_stage; }

private:
    void onStartFight(Session& session, const CS_START_FIGHT&);
    void onStartRun(Session& session, const CS_START_AUTO_FIGHT&);
    void onQuickFinish(Session& session, const CS_PET_DUNGEON_QUICK_FINISH&);
    void onClaim(Session& session, const CS_PET_DUNGEON_GET_AWARD&);
    void onStop(Session& session, const CS_STOP_AUTO_FIGHT&);
    void onNewDay(std::int64_t day);
    void addGmCommands();
    void tick();

    /// Fights the stages of the run that are due by `until`, or all that are left; sends what changed.
    void advanceRun(Session& session, std::optional<std::int64_t> until);
    void endRun(SC_PET_DUNGEON_INFO& state, int reason);
    void bank(SC_PET_DUNGEON_INFO& state, const PetDungeonStageAward& stage);
    SimCamp enemyOf(int stage) const;
    /// Whether the character's dungeon formation beats the stage.
    bool wins(Character& character, int stage, std::int64_t fightId);
    void refreshDay(Character& character);
    /// Gives every pet of the dungeon formation the experience of the stages, with the gifts' bonus.
    void givePetsExp(Session& session, std::int64_t stagesExp);

    static SC_PET_DUNGEON_INFO& stateOf(Character& character);
    static int stageCount();
    static std::vector<RewardRecord> firstClearAwards(int stage);
    static std::vector<RewardRecord> runAwards(int stage);

    std::int64_t _fights = 0;
};

}  // namespace dev
