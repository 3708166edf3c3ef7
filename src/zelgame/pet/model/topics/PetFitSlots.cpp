/*
 * Keeps a map from fit slot to companion id and a cached sum of what those companions add.
 * updatePetCombineList changes the map, rebuilds the sum and then has the model update its index
 * order. place and leave touch only the map, so the totals and their fight power stay as they were
 * until updateTotalAttribute runs.
 */
#include "zelgame/pet/model/topics/PetFitSlots.h"

#include "platform/base/Log.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

bool isFitSlot(int slot) {
    if (slot >= 1 && slot <= PetConst::FitSlotNum) return true;
    log_warn("there is no fit slot {}", slot);
    return false;
}

}  // namespace

void PetFitSlots::place(const std::string& petId, int slot) {
    if (!isFitSlot(slot)) return;
    // The old slot is given up first, so that no companion stands in two slots: moving one from
    // slot 1 to slot 3 empties slot 1. Whoever held the target slot is overwritten.
    leave(petId);
    _petCombineList[slot] = petId;
}

void PetFitSlots::leave(const std::string& petId) {
    std::erase_if(_petCombineList, [&petId](const auto& filled) { return filled.second == petId; });
}

bool PetFitSlots::updatePetCombineList(const std::string& petId, int slot, int operate) {
    if (!isFitSlot(slot)) return false;
    if (operate == FIT) place(petId, slot);
    // Emptying goes by the slot alone and petId plays no part. An operation that is neither FIT
    // nor UNFIT changes no slot, but the totals are still rebuilt.
    if (operate == UNFIT) _petCombineList.erase(slot);
    updateTotalAttribute();
    model().updateIndexSort();
    return true;
}

int PetFitSlots::getFitPosById(const std::string& petId) const {
    for (const auto& [slot, id] : _petCombineList) {
        if (id == petId) return slot;
    }
    return 0;
}

std::optional<int> PetFitSlots::isHaveEmptyFitSlot() const {
    for (int slot = 1; slot <= PetConst::FitSlotNum; ++slot) {
        if (!_petCombineList.contains(slot) && PetController::get().isFitPosOpen(slot)) return slot;
    }
    return std::nullopt;
}

void PetFitSlots::updateTotalAttribute() {
    // The sum is rebuilt from nothing, because pets add onto it and old gains would otherwise
    // count twice.
    _totalAttrList.clear();
    for (const auto& [slot, id] : _petCombineList) {
        // A slot whose id the model does not know adds nothing, but stays filled.
        if (const Pet pet = model().getPetInfo(id)) pet->addGainsTo(_totalAttrList);
    }
    // Has to follow the loop, as it rates the finished sum.
    _totalFitFight = PetAttrs::fightOf(_totalAttrList);
}

double PetFitSlots::getTotalAttack() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_ATTACK);
}

double PetFitSlots::getTotalDefense() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_DEFENSE);
}

double PetFitSlots::getTotalLife() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_MAX_HP);
}

double PetFitSlots::getTotalHit() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_HIT);
}

double PetFitSlots::getTotalCrit() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_CRITICAL);
}

double PetFitSlots::getTotalDodge() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_EVADE);
}

double PetFitSlots::getTotalToughness() const {
    return getTotalAttrByKey(AttributeConsts::UPDATE_TENACITY);
}
