// The manual's two books of every kind of companion: the talent book of gifts, and the skill manual with its simulator.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/pet/model/topics/PetTopic.h"

// Describes both books as small entries of ids in groups, and hands the groups out for reading
// only. Asking for a group that does not exist gives null. Callers can change the simulator's
// levels and the change marks, and a raised mark takes effect at the next call of the matching
// sort.
struct TalentEntry {
    int tid = 0;
    int picGiftId = 0;
    bool isChange = false;
};

struct SkillManualEntry {
    int tid = 0;
    int skillId = 0;
};

// The level starts at 1 and returns there on a reset. The upper bound comes from the skill's row.
struct SkillSimulatorState {
    int level = 1;
    int maxLevel = 0;
};

// The manual's groups are reordered in place as the player's collection changes, while the
// simulator's keep the order in which they were built.
class PetTalentBooks : public PetTopic {
public:
    using Talents = std::vector<TalentEntry>;
    using Skills = std::vector<SkillManualEntry>;
    /// By the companions' quality, or by the skills' `func_type`.
    using SkillGroups = std::map<int, Skills>;

    using PetTopic::PetTopic;

    // Rebuilds everything from the configuration: simulator levels are back at 1, and references
    // into the old groups are no longer valid.
    void initTelantData();

    const std::map<int, Talents>& getTelantData() const { return _telantData; }
    Ptr<const Talents> getTelantDataByColor(int color) const { return findIn(_telantData, color); }
    const SkillGroups& getAllPetSkillManualData() const { return _skillsByColor; }
    Ptr<const Skills> getPetSkillManualDataByColor(int color) const { return findIn(_skillsByColor, color); }
    const SkillGroups& getAllPetSkillFacilityData() const { return _skillsByKind; }
    Ptr<const Skills> getPetSkillManualDataByFacility(int kind) const { return findIn(_skillsByKind, kind); }
    const SkillGroups& getAllPetSkillSimManualData() const { return _simByColor; }
    Ptr<const Skills> getPetSkillSimManualDataByColor(int color) const { return findIn(_simByColor, color); }
    const SkillGroups& getAllPetSkillSimFacilityData() const { return _simByKind; }
    Ptr<const Skills> getPetSkillSimManualDataByFacility(int kind) const { return findIn(_simByKind, kind); }

    Ptr<const SkillSimulatorState> getSimulatorDataBySkillId(int skillId) const { return findIn(_simulator, skillId); }
    void setSimulatorDataBySkillId(int skillId, int level);
    void resetSimulatorData();

    // These two sort only after a change, and with an argument only its group.
    void sortAllTelantData(std::optional<int> tid = {});
    void sortAllSkillManualData(std::optional<int> skillId = {});
    void markTalentsChanged() { _isPetTalentDataChange = true; }
    void markSkillsChanged() { _isPetSkillDataChange = true; }
    // Marks only the entry. It does not raise the flag that lets the talent book sort again.
    void setTalentDataChangeByTid(int tid);

    bool isCanActiveByGiftId(int giftId) const;
    bool isTalentActive(int giftId) const;
    bool isCanGetGiftByGiftId(int giftId) const;
    bool isCanLevelUpGiftId(int giftId) const;

protected:
    void clearTalentBooks();

private:
    void sortTelantData(Talents& list) const;
    void sortSkillManualDataByType(Skills& list) const;
    void sortSkillManualDataByFacility(Skills& list) const;

    std::map<int, Talents> _telantData;
    SkillGroups _skillsByColor, _skillsByKind, _simByColor, _simByKind;
    std::map<int, SkillSimulatorState> _simulator;
    // True from the start, so the first sort is not skipped and can build the book.
    bool _isPetTalentDataChange = true;
    bool _isPetSkillDataChange = true;
};
