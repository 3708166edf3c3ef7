// The kinds of companion that the player has collected in the manual, and the red dots of their gifts.
#pragma once

#include <map>
#include <optional>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PetPictures : public PetTopic {
public:
    using PetTopic::PetTopic;

    void initPetPicList(const std::vector<PetPicRecord>& records);
    /// An unknown template is reported and skipped; one that is collected already is replaced.
    void addPetPic(const std::vector<PetPicRecord>& records);
    void clearPicDate();

    /// The awakened first, then by template.
    const PetList& getPetPicList() const { return _petPicList; }
    Pet getPetPicByTid(int tid) const;
    /// Whether the player teleports without fly shoes.
    bool getInfiniteDelivery() const { return hasInfiniteDelivery; }

    // These two also show or hide their notice.
    bool judgeHaveGiftAward() const;
    bool judgeHaveGiftCanLvUp() const;
    /// No tab means all.
    bool judgeHaveRedPotByTab(std::optional<int> tab = {}) const;
    bool judgeTalentHaveRedPot() const;

    /// Never for the top four kinds.
    static bool judgeGiftCanLvUp(const PetInfoVo& entry);
    static bool isGiftCanLvUp(const PetInfoVo& entry);
    /// Whether the player has the price of its gift's current level.
    static bool canPayGiftLevel(const PetInfoVo& entry);
    static bool judgeFlyShoesHasHighest(const PetInfoVo& entry);
    bool isAwardAlreadyGetOver(const PetInfoVo& entry) const;

    /// The collected kinds by template.
    std::map<int, Pet> myPetList;
    bool hasInfiniteDelivery = false;

private:
    void collect(const PetPicRecord& record);
    bool notifyFirstCollected(int funId, bool (*passes)(const PetInfoVo&)) const;

    PetList _petPicList;
};
