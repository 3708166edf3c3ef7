// A pet's reincarnation, and the pills and the equipment that it opens.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/RequestLatch.h"

struct BagRefreshInfo;
struct SC_PRE_VIEW_USE_DAN;
struct SC_REINCARNATION;
struct SC_SEND_PET_DAN;
struct SC_UPDATE_PET_DAN;
struct SC_USE_PET_DAN;

class PetRebirthControl {
public:
    /// With `autoBuy`, missing material is paid for with gold.
    void reqCSReincarnation(const std::string& petId, bool autoBuy);
    void onSCReincarnation(const SC_REINCARNATION& packet);

    void onSCSendPetDan(const SC_SEND_PET_DAN& packet);
    void onSCUpdatePetDan(const SC_UPDATE_PET_DAN& packet);
    void reqUsePetDan(const std::string& petId);
    void onSCUsePetDan(const SC_USE_PET_DAN& packet);
    void reqPreViewUseDan(const std::string& petId);
    void onSCPreViewUseDan(const SC_PRE_VIEW_USE_DAN& packet);

    /// The red dot of one pet, or of any.
    bool isCanReincarnation(const std::optional<std::string>& petId = {}) const;
    /// The index of the first pet that can take a pill, and its notice.
    std::optional<int> getPetDanIsCanUse() const;
    void sendNotificationTips() const;
    /// The same for a pet that can be reborn with what the bag holds.
    std::optional<int> getPetDanIsCanUse_2() const;
    void sendNotificationTips_2() const;
    /// Sends the notice.
    void checkIsCanWareRebornEquip() const;

protected:
    void updateBagPetDanItem(const BagRefreshInfo& change) const;

    /// One reincarnation step and one pill in flight, freed by its answer or its refusal, or after a while: the
    /// server says nothing of a pet it does not know.
    RequestLatches _rebirthSteps;
    void updateBagZhuanshengNeedItem(const BagRefreshInfo& change) const;
    void onBagRefreshForRebornEquip(const BagRefreshInfo& change) const;
};
