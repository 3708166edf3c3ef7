// Awakening a pet, and composing the equipment that it needs for that.
#pragma once

#include <optional>
#include <string>

class PetInfoVo;
struct SC_AWAKEN_ATTR_LIST;
struct SC_COMPOSE_AWAKEN_EQUIP;
struct SC_PET_AWAKEN;

class PetAwakenControl {
public:
    void reqPetAwaken(const std::string& petId);
    void onSCPetAwaken(const SC_PET_AWAKEN& packet);
    void onSCAwakenAttrList(const SC_AWAKEN_ATTR_LIST& packet);
    /// With `isAuto`, missing ingredients are composed first.
    void reqComposeAwakenEquip(int tid, bool isAuto);
    void onSCComposeAwakenEquip(const SC_COMPOSE_AWAKEN_EQUIP& packet);

    /// The red dot of one pet, or of the whole feature. The shop's counts for the fighting pet.
    bool isCanPetAwakenOrWear(const std::optional<std::string>& petId = {}) const;
    bool isCanAwakenOrWear(const PetInfoVo& pet) const;
    bool isCanAwaken() const;
    bool isCanWear() const;
    bool isWearShopRed() const;
    /// Sends the two notices.
    void checkAwakenPromotRed() const;
};
