// The questions behind the pets' red dots, and the small ones that other features ask about the pets.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "zelgame/bag/model/constData/BagDefine.h"

class PetInfoVo;
class PropsVo;

struct WorstPetEquip {
    /// Empty when the pet wears nothing there.
    Shared<PropsVo> equip{};
    /// Empty when no pet is fighting or fitted.
    Shared<PetInfoVo> petVo{};
    int index = 0;
};

/// Nothing waits for a pet that is free, or that is not held.
class PetChecks {
public:
    static constexpr int ORDINARY_EQUIP = BagDefine::ItemType::PetEquip;

    bool isAnyPetBetterEquip() const;
    /// The first slot for which the bag has something better.
    std::optional<int> isBatterEquip(const std::string& petId, int itemType = ORDINARY_EQUIP) const;
    bool isBatterEquipInPos(const std::string& petId, int slot, int itemType = ORDINARY_EQUIP) const;
    bool isCanWearEquip(const PetInfoVo& pet, const PropsVo& item) const;
    /// Among the fighting and the fitted pets; an empty slot is the worst of all.
    WorstPetEquip getWorstEquipOnPet(int subtype, int itemType = ORDINARY_EQUIP) const;

    bool isAnyPetHadBatterSkill() const;
    bool isBatterSkill(const std::string& petId) const;
    bool isBatterSkillInPos(const std::string& petId, int slot) const;
    /// Also false while an open fit slot is empty.
    bool isFitAndFightPetHadSkill(int skillId) const;

    bool isFitPosOpen(int slot = 5) const;
    /// A PetConst::FitPosState: fitted while a pet that the player holds is in it, else open or locked. A slot that
    /// does not exist is locked.
    int getFitPosState(int slot) const;
    int getOpenFitSlotCount() const;
    /// Also sends the notice.
    bool isAnyPetCanBeCombine() const;
    bool isCanBeCombine(const std::string& petId) const;
    bool isCanBeCombineInPos(const std::string& petId, int slot) const;

    bool isPetFull() const;
    int getMinLevelPetIndex() const;
    int getOwnSkillPetIndex() const;
    /// 0 when none is free.
    int getFirstFreePetIndex() const;
    /// Whether flying is free.
    bool getInfiniteDelivery() const;

    /// Acts at once on a pet that fights, is fitted or held on; for a free one it asks first, unless the player ticked
    /// the page's do-not-ask-again box today.
    static void confirmIfFree(const PetInfoVo& pet, const std::string& pageKey, const std::string& question,
                              Callback<> act);
};
