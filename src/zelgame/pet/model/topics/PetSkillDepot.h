// The xinfa that the player owns and no companion wears, one record for each copy.
#pragma once

#include <optional>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// The copies that the player has ticked. It holds the copies themselves, as the depot may change meanwhile.
class XinfaSelection {
public:
    void set(const PetSkill& copy, bool isSelected);
    bool contains(const PetSkill& copy) const;
    const PetSkillList& copies() const { return _copies; }

private:
    PetSkillList _copies;
};

class PetSkillDepot : public PetTopic {
public:
    using PetTopic::PetTopic;

    // A stack of an unknown skill is skipped.
    void initSkillDepot(const std::vector<DepotSkillRecord>& stacks);
    /// Each stack comes with its new total.
    void updateSkillDepot(const std::vector<DepotSkillRecord>& stacks);
    /// At the end unless a position is given.
    void insertSkill(const DepotSkillRecord& stack, std::optional<int> position = {});
    void clearSkillData() { _skillDepot.clear(); }

    PetSkill getDepotSkillByIndex(int position) const;
    int getDepotSize() const { return static_cast<int>(_skillDepot.size()); }
    const PetSkillList& getSkillDepotList() const { return _skillDepot; }
    int getDepotSkillCountByColor(int color) const;

    /// Puts the best copy for each open slot first and, unless the companion is free, marks it.
    void sortDepotSkills(const PetInfoVo& pet, int set = PetConst::NormalXF);
    /// Leaves the marked copies as they are.
    XinfaSelection& selectColorForDecompose(XinfaSelection& selection, int color, bool isSelected) const;
    /// Sends nothing when one of them is no longer held.
    void decomposeSelectedXF(const XinfaSelection& selection) const;

private:
    int countCopies(int id, int level) const;
    void updateStack(const DepotSkillRecord& stack);
    void removeCopies(const DepotSkillRecord& stack, int count);
    void markBestCopies(const PetInfoVo& pet, int set);
    void clearMarks();

    PetSkillList _skillDepot;
};
