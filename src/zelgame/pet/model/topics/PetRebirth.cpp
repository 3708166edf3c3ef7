/*
 * Judges a companion's reincarnation from its count and quality, then weighs the bag's stock
 * against the config row for that count. getReincarnationState feeds getIsCanNeedItem, which
 * isCanReincarnation joins with the reborn equipment check while the feature is open. The pill
 * records come in through initPetDanInfoList and updatePetDanInfo, which both recompute the total
 * attributes afterwards, and the pill limit is checked against these records.
 */
#include "zelgame/pet/model/topics/PetRebirth.h"

#include <algorithm>

#include "schema/pet_tables.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

// The maximum is tested before the quality, so a companion of quality 3 at the maximum count
// reports AtMaximum, not QualityTooLow. Below the maximum, quality 4 is the lowest that passes.
int PetRebirth::getReincarnationState(const std::string& petId) const {
    constexpr int LEAST_QUALITY = 4;
    const Pet pet = model().getPetInfo(petId);
    if (!pet) return ReincarnationState::NoSuchPet;
    if (pet->getReincarnationCount() >= PetConst::MAX_REINCARNATION_NUM) return ReincarnationState::AtMaximum;
    return pet->getQuality() < LEAST_QUALITY ? ReincarnationState::QualityTooLow : ReincarnationState::Possible;
}

bool PetRebirth::getIsCanNeedItem(const std::string& petId) const {
    const int state = getReincarnationState(petId);
    // A companion at the maximum count may still take pills, so it goes on from here; only the
    // material check at the end demands Possible. NoSuchPet leaves here, which is why the lookup
    // below is used without a null check.
    if (state != ReincarnationState::Possible && state != ReincarnationState::AtMaximum) return false;
    const Pet pet = model().getPetInfo(petId);
    const auto row = ConfigManager::getReincarnationCfg(pet->getReincarnationCount());
    if (pet->isFree() || !row) return false;

    const BagModel& bag = BagModel::get();
    const bool hasPill = bag.getCntByItemTId(PetConst::PET_DAN_NEED_ITEM_ID) >= PetConst::PET_DAN_NEED_ITEM_NUM;
    if (hasPill && getPetDanUseNum(petId) < row->dan_limit) return true;
    return state == ReincarnationState::Possible && bag.getCntByItemTId(row->material_tid) >= row->material_num;
}

bool PetRebirth::isCanReincarnation(const std::string& petId) const {
    return PetModel::isRebirthFuncOpen() && (getIsCanNeedItem(petId) || isCanWareRebornEquip(petId));
}

bool PetRebirth::isCanReincarnation() const {
    return std::ranges::any_of(model().getPetInfoList(),
                               [this](const auto& owned) { return isCanReincarnation(owned.first); });
}

std::optional<int> PetRebirth::isCanWareRebornEquip(const std::string& petId) const {
    if (!PetModel::isRebirthFuncOpen()) return std::nullopt;
    return PetController::get().isBatterEquip(petId, BagDefine::ItemType::PetRebornEquip);
}

std::optional<PetRebirth::EquipPlace> PetRebirth::isCanWareRebornEquip() const {
    // Display indexes start at 1, and the search ends at the first index without a companion.
    for (int index = 1; const Pet pet = model().getPetInfoByIndex(index); ++index) {
        if (const auto pos = isCanWareRebornEquip(pet->getId())) return EquipPlace{index, *pos};
    }
    return std::nullopt;
}

void PetRebirth::initPetDanInfoList(const std::vector<PetDanRecord>& records) {
    // The new list replaces the former one; of two records for the same companion the later wins.
    _petDanInfoList.clear();
    for (const PetDanRecord& record : records) _petDanInfoList[record.pet_id] = record;
    model().updateTotalAttribute();
}

void PetRebirth::updatePetDanInfo(const std::string& petId, int usedCount, std::int64_t nextPlayerFight,
                                  std::int64_t nextPetFight) {
    _petDanInfoList[petId] = {petId, usedCount, nextPlayerFight, nextPetFight};
    model().updateTotalAttribute();
}

int PetRebirth::getPetDanUseNum(const std::string& petId) const {
    return PetAttrs::valueOr0(_petDanInfoList, petId).use_dan_num;
}

PetRebirth::PillGain PetRebirth::getPetDanNextAddFight(const std::string& petId) const {
    const PetDanRecord record = PetAttrs::valueOr0(_petDanInfoList, petId);
    return {record.next_add_playerfight, record.next_add_petfight};
}

void PetRebirth::clearRebirth() {
    _petDanInfoList.clear();
    _autoBuyItem = false;
}
