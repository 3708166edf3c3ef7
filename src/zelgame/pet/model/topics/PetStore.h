// The companions that the player owns, and the order in which they are shown.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// A companion as it was before a merge.
struct PetSnapshot {
    int quality = 0;
    int level = 0;
    int aptitude = 0;
    std::int64_t intimacy = 0;
    PetSkillList skillList;
    std::int64_t fight = 0;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t life = 0;
};

/// An index is a place in the display order, from 1: the battle companion, the fitted ones by slot, then the free.
class PetStore : public PetTopic {
public:
    /// Far above the roster's limit. Every change sorts the list whole, by pairs, so a longer one would stall play.
    static constexpr int MOST_PETS = 100;

    using PetTopic::PetTopic;

    // A companion of an unknown template or quality, or past the most that the store holds, is reported and skipped.
    void initPetInfoList(const std::vector<PetRecord>& records);
    void updatePetInfoList(const PetRecord& record);
    void deletePet(const std::string& petId);
    void updateIndexSort();
    static bool isNeedResortByKey(int attrType);

    int getPetCount() const { return static_cast<int>(_shown.size()); }
    Pet getPetInfo(const std::string& petId) const;
    Pet getPetInfoByIndex(int index) const;
    Pet getPetInfoByTid(int tid) const;
    std::optional<int> getIndexByPetId(const std::string& petId) const;
    const std::map<std::string, Pet>& getPetInfoList() const { return _petInfoList; }
    std::vector<std::string> getPetIndexList() const;
    /// A copy, so that listeners may change the store while it is walked.
    PetList getPetsInOrder() const { return _shown; }
    Pet getFightPet() const;
    Pet getHoldonPet() const;
    Pet getLastPet() const { return getPetInfoByIndex(getPetCount()); }
    /// With the one that is withdrawn, in display order.
    PetList getFightAndCombinePet() const;
    PetList getPetInfoListByFightOrder() const;

    void setCacheVo(const PetInfoVo& pet);
    Ptr<const PetSnapshot> getCacheVo(const std::string& petId) const { return findIn(_cacheList, petId); }

protected:
    /// The records stay until the next list replaces them.
    void clearDisplayOrder() { _shown.clear(); }
    void forgetPets();

private:
    /// Whether the record may be stored: its template is known, and it replaces a companion or there is room.
    bool isStorable(const PetRecord& record) const;
    bool staysBefore(const PetInfoVo& first, const PetInfoVo& second) const;

    std::map<std::string, Pet> _petInfoList;
    PetList _shown;
    std::map<std::string, PetSnapshot> _cacheList;
};
