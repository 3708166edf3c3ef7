// The companions that are fitted to the player, and what they add to the player together.
#pragma once

#include <optional>
#include <string>

#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetAttrs.h"

class PetFitSlots : public PetTopic {
public:
    static constexpr int FIT = 1;
    static constexpr int UNFIT = 2;

    using PetTopic::PetTopic;

    /// A slot that does not exist is logged, changes nothing and gives false.
    bool updatePetCombineList(const std::string& petId, int slot, int operate);
    /// The id of the companion in each filled slot.
    const std::map<int, std::string>& getPetCombineList() const { return _petCombineList; }
    /// 0 when it is not fitted.
    int getFitPosById(const std::string& petId) const;
    /// The lowest slot that is open and empty.
    std::optional<int> isHaveEmptyFitSlot() const;

    void updateTotalAttribute();
    std::int64_t getCombineFight() const { return _totalFitFight; }
    // Not rounded.
    double getTotalAttrByKey(int type) const { return PetAttrs::valueOr0(_totalAttrList, type); }
    double getTotalAttack() const;
    double getTotalDefense() const;
    double getTotalLife() const;
    double getTotalHit() const;
    double getTotalCrit() const;
    double getTotalDodge() const;
    double getTotalToughness() const;

protected:
    void clearFitSlots() { _petCombineList.clear(); }

private:
    // It keeps the slots in step with its records.
    friend class PetStore;

    /// A companion moves from the slot it held, if any.
    void place(const std::string& petId, int slot);
    void leave(const std::string& petId);

    std::map<int, std::string> _petCombineList;
    PetAttrs::Totals _totalAttrList;
    std::int64_t _totalFitFight = 0;
};
