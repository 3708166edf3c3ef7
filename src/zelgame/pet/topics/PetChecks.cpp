#include "zelgame/pet/topics/PetChecks.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The first of the slots 1 to `last` that passes.
template <class Test>
std::optional<int> findPetSlot(int last, Test passes) {
    for (int slot = 1; slot <= last; ++slot) {
        if (passes(slot)) return slot;
    }
    return std::nullopt;
}

bool hasBetterXinfaInSet(const PetInfoVo& pet, int slot, int set) {
    const PetSkill worn = pet.getLearnSkillByIndex(slot, set);
    if (!worn && !pet.isXFSlotOpen(slot, set)) return false;
    return std::ranges::any_of(PetTools::model().getSkillDepotList(), [&](const PetSkill& stored) {
        if (!worn) return !pet.isWareSkillOfType(stored->getPetSkillType(), set);
        return stored->getPetSkillType() == worn->getPetSkillType() && stored->getColor() > worn->getColor();
    });
}

auto strengthOfPetEquip(const PropsVo& equip) {
    return std::pair(equip.getSpecialAttrPerAdd().value, equip.getFight());
}

}  // namespace

bool PetChecks::isAnyPetBetterEquip() const {
    return PetTools::findPetIndex([this](const PetInfoVo& pet) { return isBatterEquip(pet.getId()).has_value(); })
        .has_value();
}

std::optional<int> PetChecks::isBatterEquip(const std::string& petId, int itemType) const {
    return findPetSlot(countOf(PetConst::PetEquipName),
                       [&](int slot) { return isBatterEquipInPos(petId, slot, itemType); });
}

bool PetChecks::isBatterEquipInPos(const std::string& petId, int slot, int itemType) const {
    const Pet pet = PetTools::findBusyPet(petId);
    if (!pet) return false;
    const int subtype = nth(PetConst::PetEquipName, slot).equipType;
    const Item worn = pet->getEquipmentByType(subtype, itemType);
    return std::ranges::any_of(BagModel::get().getPetEquipmentListByType(subtype, itemType), [&](const Item& item) {
        return isCanWearEquip(*pet, *item) && (!worn || item->getFightOffsetInPet(pet, worn) > 0);
    });
}

bool PetChecks::isCanWearEquip(const PetInfoVo& pet, const PropsVo& item) const {
    if (item.getType() == BagDefine::ItemType::PetRebornEquip)
        return pet.getReincarnationCount() >= item.getMinRebornLv();
    return item.getType() == ORDINARY_EQUIP && pet.getLevel() >= item.getMinlv();
}

WorstPetEquip PetChecks::getWorstEquipOnPet(int subtype, int itemType) const {
    WorstPetEquip worst;
    int index = 0;
    for (const Pet& pet : PetTools::model().getFightAndCombinePet()) {
        const WorstPetEquip worn{pet->getEquipmentByType(subtype, itemType), pet, ++index};
        if (!worn.equip) return worn;
        if (!worst.equip || strengthOfPetEquip(*worn.equip) <= strengthOfPetEquip(*worst.equip)) worst = worn;
    }
    return worst;
}

bool PetChecks::isAnyPetHadBatterSkill() const {
    return PetTools::findPetIndex([this](const PetInfoVo& pet) { return isBatterSkill(pet.getId()); }).has_value();
}

bool PetChecks::isBatterSkill(const std::string& petId) const {
    return PetTools::isOpen(FuncId::Pet_Skill) &&
           findPetSlot(PetConst::XFSlotNum, [&](int slot) { return isBatterSkillInPos(petId, slot); });
}

bool PetChecks::isBatterSkillInPos(const std::string& petId, int slot) const {
    const Pet pet = PetTools::findBusyPet(petId);
    if (!pet) return false;
    if (hasBetterXinfaInSet(*pet, slot, PetConst::NormalXF)) return true;
    return PetTools::isOpen(FuncId::Pet_Reincarnation) && hasBetterXinfaInSet(*pet, slot, PetConst::RebirthXF);
}

bool PetChecks::isFitAndFightPetHadSkill(int skillId) const {
    const PetModel& model = PetTools::model();
    return !model.isHaveEmptyFitSlot() &&
           std::ranges::all_of(model.getFightAndCombinePet(), [&](const Pet& pet) { return pet->isHadSkill(skillId); });
}

bool PetChecks::isFitPosOpen(int slot) const {
    if (slot < 1 || slot > PetConst::FitSlotNum) return false;
    if (ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + slot) <= MainPlayData::get().level)
        return true;
    return slot == PetConst::FitSlotNum && ConfigManager::getSystemParam<int>(PetConst::SixSlotOpenSkillNumKey) <=
                                               PetTools::controller().getFightAndFitSkillCount();
}

int PetChecks::getFitPosState(int slot) const {
    const PetModel& model = PetTools::model();
    const auto petId = findIn(model.getPetCombineList(), slot);
    if (petId && model.getPetInfo(*petId)) return PetConst::FitPosState::Fitted;
    return isFitPosOpen(slot) ? PetConst::FitPosState::Open : PetConst::FitPosState::Lock;
}

int PetChecks::getOpenFitSlotCount() const {
    int count = 0;
    for (int slot = 1; slot <= PetConst::FitSlotNum; ++slot) count += isFitPosOpen(slot) ? 1 : 0;
    return count;
}

bool PetChecks::isAnyPetCanBeCombine() const {
    const auto index = PetTools::findPetIndex([this](const PetInfoVo& pet) { return isCanBeCombine(pet.getId()); });
    PetTools::notify(FuncId::Pet_Fushen, index.has_value(), {.petIndex = index.value_or(0)});
    return index.has_value();
}

bool PetChecks::isCanBeCombine(const std::string& petId) const {
    return PetTools::isOpen(FuncId::Pet_Fushen) &&
           findPetSlot(PetConst::FitSlotNum, [&](int slot) { return isCanBeCombineInPos(petId, slot); });
}

bool PetChecks::isCanBeCombineInPos(const std::string& petId, int slot) const {
    const PetModel& model = PetTools::model();
    const Pet pet = model.getPetInfo(petId);
    return pet && pet->isFree() && !model.getPetCombineList().contains(slot) && isFitPosOpen(slot);
}

bool PetChecks::isPetFull() const {
    return PetTools::model().getPetCount() >= PetConst::PetFullNumber;
}

int PetChecks::getMinLevelPetIndex() const {
    return PetTools::model().getMinLevelPetIndex();
}

int PetChecks::getOwnSkillPetIndex() const {
    return PetTools::model().getOwnSkillPetIndex();
}

int PetChecks::getFirstFreePetIndex() const {
    return PetTools::model().getFirstFreePetIndex();
}

bool PetChecks::getInfiniteDelivery() const {
    return PetTools::model().getInfiniteDelivery();
}

void PetChecks::confirmIfFree(const PetInfoVo& pet, const std::string& pageKey, const std::string& question,
                              Callback<> act) {
    if (!pet.isFree()) return act();
    TipController::get().showConfirmWithNomoreHint(pageKey, question, std::move(act));
}
