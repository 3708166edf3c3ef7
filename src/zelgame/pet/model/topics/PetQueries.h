// What other features ask about the owned companions: which to show, what suits them, what a merge would bring.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PropsVo;

/// Whom a piece of equipment suits. Without an active companion `pet` is empty.
struct PetEquipSuggestion {
    int index = 0;
    Pet pet{};
    /// What it wears in that slot.
    Shared<PropsVo> equip{};
    /// Whether it has the level for the piece.
    bool fix = false;
};

struct PetValueRange {
    int min = 0;
    int max = 0;
};

class PetQueries : public PetTopic {
public:
    using PetTopic::PetTopic;

    // The highest among the companions: what the minimum of a piece of equipment is compared with.
    int getPetMinLevel() const;
    int getPetMinRebornLevel() const;
    int getPetCombineNum() const;
    int getPetCountByTid(int tid) const;
    /// How many have that talent.
    int getSkillCountById(int skillId) const;
    int getAllSkillCount() const;
    /// At least 1.
    int getMaxSkillMaxLevelBySkillId(int skillId) const;

    // Display indexes. The first two fall back to 1, the last to 0.
    int getMinLevelPetIndex() const;
    int getOwnSkillPetIndex() const;
    int getFirstFreePetIndex() const;

    bool checkIsPetBodyEquip(const PropsVo& equipment) const;
    /// The first active companion for whom it is an improvement, or else the last.
    PetEquipSuggestion getWorstPetEquipByEquipProp(const PropsVo& equipment) const;
    /// By companion: the subtypes of which the bag holds a better piece.
    std::map<std::string, std::vector<int>> getBetterEquipPetList() const;

    bool checkHasCanMergePet() const;
    /// Whether the candidate would bring a talent that the main companion lacks.
    static bool checkMergeSkillUp(const PetInfoVo& candidate, const PetInfoVo& main);
    static std::int64_t calcPetPriorityByOtherPet(const PetInfoVo& candidate, Ptr<const PetInfoVo> other);
    static bool checkMergeCanUpFight(Ptr<const PetInfoVo> candidate, Ptr<const PetInfoVo> main);

    // Of a template.
    static PetSkill getBasePetSkill(int tid);
    /// Throws for an unknown template.
    static PetValueRange getBasePetIntimacyArea(int tid);
    static PetValueRange getBasePetAptiArea(int color);
    static std::string getPetNameImg(int tid);
};
