// The state of the player's pets.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class PetInfoVo;

class PetModel : public BaseModel {
public:
    bool isShowPetDecomposeRedDot() const { return notYetBuilt(false); }
    int getPetMinLevel() const { return notYetBuilt(0); }
    int getPetMinRebornLevel() const { return notYetBuilt(0); }
    int getPetCount() const { return notYetBuilt(0); }
    bool judgeEquipCanWear(int /*itemTid*/) const { return notYetBuilt(false); }
    std::optional<int> getWornArtifactId(int /*artifactId*/) const { return notYetBuilt(std::nullopt); }
    std::optional<int> getIndexByPetId(const std::string& /*petId*/) const { return notYetBuilt(std::nullopt); }
    std::int64_t getPetCombineFight() const { return notYetBuilt(0); }
    std::int64_t getPetLevelFight() const { return notYetBuilt(0); }
    std::int64_t getPetStarFight() const { return notYetBuilt(0); }
    std::int64_t getPetAwakenFight() const { return notYetBuilt(0); }
    std::int64_t getPetEquipBaseFight() const { return notYetBuilt(0); }
    std::int64_t getPetEquipRefineFight() const { return notYetBuilt(0); }
    std::int64_t getPetEquipRandomFight() const { return notYetBuilt(0); }
    std::int64_t getPetSkillFight() const { return notYetBuilt(0); }
    bool getInfiniteDelivery() const { return notYetBuilt(false); }
    /// The id of the pet in each filled fit slot, counted from 1.
    std::map<int, std::string> getPetCombineList() const { return notYetBuilt(std::map<int, std::string>()); }
    Ptr<const PetInfoVo> getPetInfo(const std::string& /*petId*/) const { return notYetBuilt(nullptr); }
};
