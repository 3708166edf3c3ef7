// The state of the pet boss activity: the stage lists of each round of the table that the server names, and the
// stages reached.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "schema/pet_dungeon.h"

class PetDungeonActivityModel : public BaseModel {
public:
    using StageList = std::vector<Ptr<const PetBossStageRow>>;

    static PetDungeonActivityModel& get() { return ModelManager::getModel<PetDungeonActivityModel>(); }

    /// Splits the named table by round (its key's ten-thousands), each list by stage. The name is looked up among
    /// the declared tables alone; an unknown one is logged and leaves no lists.
    void setStageTable(std::string_view name);
    void setCurStage(int stage) { _curStage = stage; }

    /// Empty for a round without rows, or before the server named a table.
    const StageList& getPetBossCfg(int round) const;
    /// The next to fight, from 1.
    int getCurStage() const { return _curStage; }

private:
    std::string _tableName;
    std::map<int, StageList> _rounds;
    int _curStage = 1;
};
