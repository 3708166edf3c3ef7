// Whether companions can reincarnate, take a pill or wear better reborn equipment, and the pills that each has had.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/topics/PetTopic.h"

namespace ReincarnationState {
constexpr int Possible = 0;
constexpr int AtMaximum = 1;
constexpr int QualityTooLow = 2;
constexpr int NoSuchPet = 3;
}  // namespace ReincarnationState

class PetRebirth : public PetTopic {
public:
    struct EquipPlace {
        int petIndex = 0;
        int pos = 0;
    };
    struct PillGain {
        std::int64_t playerFight = 0;
        std::int64_t petFight = 0;
    };

    using PetTopic::PetTopic;

    int getReincarnationState(const std::string& petId) const;
    /// Whether the bag holds a pill that it may take, or the material of its reincarnation.
    bool getIsCanNeedItem(const std::string& petId) const;
    // Without an id, of any companion.
    bool isCanReincarnation(const std::string& petId) const;
    bool isCanReincarnation() const;
    /// The slot for which the bag holds a better piece.
    std::optional<int> isCanWareRebornEquip(const std::string& petId) const;
    std::optional<EquipPlace> isCanWareRebornEquip() const;

    bool getIsAutoBuyItem() const { return _autoBuyItem; }
    void setAutoBuyItem(bool isOn) { _autoBuyItem = isOn; }

    void initPetDanInfoList(const std::vector<PetDanRecord>& records);
    void updatePetDanInfo(const std::string& petId, int usedCount, std::int64_t nextPlayerFight,
                          std::int64_t nextPetFight);
    int getPetDanUseNum(const std::string& petId) const;
    PillGain getPetDanNextAddFight(const std::string& petId) const;

protected:
    void clearRebirth();

private:
    std::map<std::string, PetDanRecord> _petDanInfoList;
    bool _autoBuyItem = false;
};
