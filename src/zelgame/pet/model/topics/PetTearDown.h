// The spare cards of companions that can be torn down, and what that would yield.
#pragma once

#include <map>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/topics/PetTopic.h"

class PetTearDown : public PetTopic {
public:
    /// By position in the list of cards, from 1.
    using CardSelection = std::map<int, bool>;
    struct Yield {
        std::int64_t petExp = 0;
        std::int64_t skillExp = 0;
        std::int64_t material = 0;
        std::int64_t petHearts = 0;
    };

    using PetTopic::PetTopic;

    /// An unknown card is logged and left out.
    void setDecomposePetData(const std::vector<PetDecomposeEntry>& cards);
    /// In the order of their items.
    const std::vector<PetDecomposeEntry>& getDecomposePetData() const { return _decomposePetData; }
    CardSelection& selectColorForPetDecompose(CardSelection& selection, int color, bool isSelected) const;
    std::vector<PetDecomposeEntry> decomposeSelectedPet(const CardSelection& selection) const;

    void setPetDecomposeAward(std::vector<RewardRecord> awards);
    Yield getPetDecomposeAddNum() const;

    /// Marks the red dot as seen.
    void isIgnorePetDecomposeRedDoc();
    bool isShowPetDecomposeRedDot() const { return !_decomposePetData.empty() && !_isRedDotSeen; }

    /// Whether using a card would still bring something.
    bool isCommendUsePetCard(int cardTid) const;

protected:
    void clearTearDown();

private:
    std::vector<PetDecomposeEntry> _decomposePetData;
    std::vector<RewardRecord> _decomposePetAward;
    bool _isRedDotSeen = false;
};
