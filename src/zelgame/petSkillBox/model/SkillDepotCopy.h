// The skill box window's own copy of the xinfa depot: the pet core's entries, and after them one new entry for each
// stack that a depot update brought while the window was open, flagged as new until it is pressed.
#pragma once

#include <vector>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class SkillDepotCopy {
public:
    /// Takes the pet core's depot again.
    const PetSkillList& initWarehouseSkillDataList();
    const PetSkillList& resetWarehouseSkillData() { return initWarehouseSkillDataList(); }
    /// One new entry per record, whatever its count; records of unknown skills are skipped.
    void updateWarehouseSkillData(const std::vector<DepotSkillRecord>& records);

    int getWarehouseSkillCnt() const { return static_cast<int>(_warehouseSkillDataList.size()); }
    /// From 1; empty past the end.
    PetSkill getWarehouseSkillVo(int position) const;
    /// Whether a skill of that id and level is held here as new.
    bool isNew(int skillId, int level) const;
    /// Its new entries of that id and level are no longer new.
    void clearNew(int skillId, int level);

private:
    PetSkillList _warehouseSkillDataList;
};
