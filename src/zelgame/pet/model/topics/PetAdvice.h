// The summary of a companion that the player has just obtained, with advice on whether to keep it.
#pragma once

#include <optional>
#include <string>

#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct ObtainedPetRecord {
    enum Advice { Keep = 1, Merge = 2, Release = 3 };

    std::string id{};
    int tid = 0;
    /// The first of its kind.
    bool isNew = false;
    /// The only companion.
    bool isFirst = false;
    Pet petInfo{};
    std::string name{};
    std::string verticalName{};
    int modelId = 0;
    std::string signDesc{};
    int quality = 0;
    int aptitude = 0;
    int maxAptitude = 0;
    std::int64_t intimacy = 0;
    int intimacyLv = 0;
    std::string intimacyEva{};
    std::int64_t fight = 0;

    // Its first talent, and how many companions have that.
    std::optional<int> skillId{};
    int skillLv = 0;
    int theSkillNum = 0;
    // Of a new kind.
    std::optional<int> giftSkillId{};
    int giftSkillLv = 0;
    // Of a further copy.
    int aptitudeRank = 0;
    int intimacyRank = 0;
    std::optional<Advice> adviseType{};
    bool adviseGiveUp = false;

    std::string adviseDesc{};
};

class PetAdvice : public PetTopic {
public:
    using PetTopic::PetTopic;

    /// Nothing for a companion that is not held. Asks for the preview of a release when it advises one.
    std::optional<ObtainedPetRecord> doWithObtainAPet(int tid, const std::string& id, int first,
                                                      std::int64_t intimacy) const;
    // From 1, shared by equals; 0 for a companion that is not held.
    int getAptitudeRankInPets(const std::string& petId) const;
    int getIntimacyRankInPets(const std::string& petId) const;

private:
    void adviseOnCopy(ObtainedPetRecord& record) const;
    std::optional<std::string> findReasonToMerge(const ObtainedPetRecord& record) const;
};
