// The state of the pet boss activity: the stage lists of each round of the table that the server names, the stages
// reached, the sweep mark and the player's rank.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetBossProtocol.h"
#include "schema/pet_dungeon.h"

class PetDungeonActivityModel : public BaseModel {
public:
    using StageList = std::vector<Ptr<const PetBossStageRow>>;

    static PetDungeonActivityModel& get() { return ModelManager::getModel<PetDungeonActivityModel>(); }

    void parseInfo(const SC_PET_BOSS_INFO& info);
    /// Splits the named table by round (its key's ten-thousands), each list by stage. The name is looked up among
    /// the declared tables alone; an unknown one is logged and leaves no lists.
    void setStageTable(std::string_view name);
    void setCurStage(int stage);
    void setTopStage(int stage);
    void setMyRank(int rank);
    void setFightBattleInfo(PetBattleReport report) { _battleInfo = std::move(report); }
    /// The starting values for the next account.
    void reset();

    /// Empty for a round without rows, or before the server named a table.
    const StageList& getPetBossCfg(int round) const;
    /// The next to fight, from 1; beyond the round's stages once all are passed.
    int getCurStage() const { return _curStage; }
    int getTopStage() const { return _topStage; }
    int getSweepId() const { return _sweepState; }
    std::optional<int> getMyRank() const { return _myRank; }
    const PetBattleReport& getFightBattleInfo() const { return _battleInfo; }

private:
    std::string _tableName;
    std::map<int, StageList> _rounds;
    int _curStage = 1;
    int _topStage = 0;
    int _sweepState = 0;
    std::optional<int> _myRank;
    PetBattleReport _battleInfo;
};
