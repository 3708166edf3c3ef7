// What a pet needs for its next awakening, what that equipment is composed of, and a god pet's final bonus.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// A pet at the last level can neither wear nor awaken. "Any pet" is any that is not free.
class PetAwakening : public PetTopic {
public:
    /// Counts by item template.
    using Needs = std::map<int, std::int64_t>;

    using PetTopic::PetTopic;

    /// Whether it wears all that the level needs, by default its next.
    static bool checkAwakenEquipHasWear(const PetInfoVo& pet, std::optional<int> level = {});
    // Whether the bag holds a piece that the pet lacks.
    static bool judgePetCanWearAwakenEquipByPetAndTid(const PetInfoVo& pet, int tid);
    static bool judgePetCanWearAwakenEquipByPet(const PetInfoVo& pet);
    bool judgeHavePetCanWearAwakenEquip() const;
    /// Whether any pet lacks it, whatever the bag holds.
    bool judgeEquipCanWear(int tid) const;
    static bool judgePetCanAwaken(const PetInfoVo& pet);
    bool judgeHavePetCanAwaken() const;

    /// With `isDeep`, missing ingredients may be composed first.
    static bool checkAwakenMaterilCanCombine(int tid, bool isDeep);
    /// Whether the bag holds its direct ingredients.
    static bool checkAwakenMaterilCanCombine1(int tid);
    /// All that composing it would take from the bag. An item inside its own recipe counts as a base material.
    static Needs checkAwakenMaterilCanCombine2(int tid);

    /// Until the player has been to the awakening shop.
    bool getIsFirstShop() const { return _firstGoToShop; }
    void setIsFirstShop(bool isFirst);

    /// The god attack, or else the god defence, of that template at its last step.
    static std::int64_t getMaxGodPetAttrAdd(int tid);

protected:
    void resetAwakenShop() { _firstGoToShop = true; }

private:
    bool _firstGoToShop = true;
};
