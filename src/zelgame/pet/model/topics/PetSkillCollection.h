// The talents that the player has collected, the awards for them, and what those of the active companions add up to.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// "The counted companions" are the fighting and the fitted ones, but not one that is withdrawn.
class PetSkillCollection : public PetTopic {
public:
    struct Share {
        int have = 0;
        int total = 0;
    };
    struct FightSums {
        std::int64_t player = 0;
        std::int64_t battlePets = 0;
    };
    struct AttrSum {
        int type = 0;
        /// A rate is in percent.
        double value = 0;
    };

    using PetTopic::PetTopic;

    void initSkillCollectAwardData();
    void setMaxSkillCount(int count) { _maxSkillCount = count; }
    void setSkillManualAllSkillCount(int count) { _allSkillCount = count; }
    /// The talents that the list does not name keep their counts, but leave the total.
    void setMaxSingleSkillCount(const std::vector<PetSkillCountEntry>& counts);
    void setPetSkillManualAwardState(std::vector<int> claimedSkills, std::vector<int> claimedAwards);

    int getFightAndCombinePetSkillCount() const { return _maxSkillCount; }
    int getSkillManualAllSkillCount() const { return _allSkillCount; }
    int getMaxSingleSkillCountBySkillId(int skillId) const;
    std::int64_t getAllGetSkillCount() const { return _collectedTotal; }
    /// The first award that is not claimed, or -1.
    int getSkillAwardIndex() const;
    /// What the last award needs.
    int getAllPetSkillCount() const;
    bool checkPetSkillManualRedPoint() const;
    const std::vector<int>& getSingleCollectStates() const { return _singleCollectStates; }
    const std::vector<int>& getAllCollectStates() const { return _allCollectStates; }
    bool isSingleSkillStateBySkillId(int skillId) const;
    bool isAllSkillStateByIndex(int index) const;

    // Over the counted companions.
    int getAlreadyHaveSkillCount() const;
    Share getAlreadyCountBySkillId(int skillId) const;
    Share getAlreadyLevelCountBySkillId(int skillId) const;
    FightSums getSkillSumFight() const;
    /// In the order in which the skill manual lists them.
    std::vector<AttrSum> getAlreadyPetAttCount() const;
    /// Whether a further companion with that talent brings nothing.
    bool isSatisfyDropOnGetPet(std::optional<int> skillId) const;

    std::int64_t getFormationSkillFight(int formationType, std::optional<int> formationId = {}) const;

    /// The window that the skill manual goes back to.
    void addPetSkillUIName(std::string name) { _lastSkillUIName = std::move(name); }
    const std::optional<std::string>& getLastPetSkillUIName() const { return _lastSkillUIName; }

protected:
    void clearSkillCollection();

private:
    PetList countedPets() const;
    PetSkillList countedTalents() const;

    int _maxSkillCount = 0;
    int _allSkillCount = 0;
    std::int64_t _collectedTotal = 0;
    std::map<int, int> _maxSingleSkillCountList;
    std::vector<int> _singleCollectStates, _allCollectStates, _collectAwardIndexData;
    std::optional<std::string> _lastSkillUIName;
};
