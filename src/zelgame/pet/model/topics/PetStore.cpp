/*
 * Holds the companions in a map by id and derives from it a second list in display order, which
 * the lookups by index and the search for the battle companion read. Loading, updating and
 * deleting each rebuild that list, so it follows the map. The fit slots belong to another part of
 * the model and have to be settled before the sort, which compares slot positions. Snapshots are
 * kept apart and leave both untouched.
 */
#include "zelgame/pet/model/topics/PetStore.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"

namespace {

Pet ifInState(const Pet& pet, int state) {
    return pet && pet->getState() == state ? pet : nullptr;
}

}  // namespace

void PetStore::initPetInfoList(const std::vector<PetRecord>& records) {
    PetFitSlots& slots = model();
    _petInfoList.clear();
    _shown.clear();
    slots.clearFitSlots();
    for (const PetRecord& record : records) {
        log_debug("pet of template {}", record.tid);
        // A repeated id takes no new room and still passes at the limit. The first new id beyond
        // it ends the loading.
        if (countOf(_petInfoList) == MOST_PETS && !_petInfoList.contains(record.id)) {
            log_error("the list names more than {} pets: the rest are left out", MOST_PETS);
            break;
        }
        if (!isStorable(record)) continue;
        // A repeated id replaces the record before it, and with it that one's slot.
        slots.leave(record.id);
        _petInfoList[record.id] = PetInfoVo::fromServer(record);
        if (record.state == PetConst::PetState::Combine) slots.place(record.id, record.combi_pos);
    }
    // The totals are computed once, after the last slot is filled.
    slots.updateTotalAttribute();
    updateIndexSort();
    fireGlobalEvent(Event::PetInfoInit{});
}

void PetStore::updatePetInfoList(const PetRecord& record) {
    if (!isStorable(record)) return;
    if (const Pet pet = getPetInfo(record.id)) {
        // The record is updated in place, so whoever already holds this companion sees the new
        // values.
        pet->updateNetdata(record);
    } else {
        _petInfoList.emplace(record.id, PetInfoVo::fromServer(record));
    }
    updateIndexSort();
}

void PetStore::deletePet(const std::string& petId) {
    PetFitSlots& slots = model();
    // The id may belong to the record, which must outlive its use.
    const Pet leaving = getPetInfo(petId);
    // The slot is given up before the totals are computed, so they no longer include this
    // companion.
    slots.leave(petId);
    if (leaving) _petInfoList.erase(leaving->getId());
    slots.updateTotalAttribute();
    updateIndexSort();
}

void PetStore::updateIndexSort() {
    _shown.clear();
    for (const auto& [id, pet] : _petInfoList) _shown.push_back(pet);
    Common::bubbleSort(_shown, [this](const Pet& a, const Pet& b) { return staysBefore(*a, *b); });
}

bool PetStore::isStorable(const PetRecord& record) const {
    if (!PetInfoVo::isKnown(record)) {
        log_error("pet {} has an unknown template {} or quality {}", record.id, record.tid, record.star);
        return false;
    }
    if (countOf(_petInfoList) < MOST_PETS || _petInfoList.contains(record.id)) return true;
    log_error("pet {} is past the first {}, which are all that are kept", record.id, MOST_PETS);
    return false;
}

// Battle companions come first, then the fitted by slot, then the free by quality and level:
// quality 5 at level 1 precedes quality 4 at level 60. For two battle companions the answer is
// true both ways, which std::sort does not allow in a comparison.
bool PetStore::staysBefore(const PetInfoVo& first, const PetInfoVo& second) const {
    if (first.isBattlePet()) return true;
    if (second.isBattlePet()) return false;
    if (first.isFitted() != second.isFitted()) return first.isFitted();
    if (first.isFitted()) return model().getFitPosById(first.getId()) < model().getFitPosById(second.getId());
    return std::pair{first.getQuality(), first.getLevel()} > std::pair{second.getQuality(), second.getLevel()};
}

bool PetStore::isNeedResortByKey(int attrType) {
    return attrType == AttributeConsts::PET_LEVEL || attrType == AttributeConsts::PET_STAR ||
           attrType == AttributeConsts::PET_STATE;
}

Pet PetStore::getPetInfo(const std::string& petId) const {
    return PetAttrs::valueOr0(_petInfoList, petId);
}

Pet PetStore::getPetInfoByIndex(int index) const {
    const auto pet = findNth(_shown, index);
    return pet ? *pet : nullptr;
}

// Where several share the template, the one with the lowest id in string order is found, not the
// first on display.
Pet PetStore::getPetInfoByTid(int tid) const {
    for (const auto& [id, pet] : _petInfoList) {
        if (pet->getType() == tid) return pet;
    }
    return nullptr;
}

std::optional<int> PetStore::getIndexByPetId(const std::string& petId) const {
    for (int index = 1; index <= getPetCount(); ++index) {
        if (nth(_shown, index)->getId() == petId) return index;
    }
    return std::nullopt;
}

std::vector<std::string> PetStore::getPetIndexList() const {
    std::vector<std::string> ids;
    for (const Pet& pet : _shown) ids.push_back(pet->getId());
    return ids;
}

// The display order puts a battle companion first, so only place 1 needs a look. With the display
// order cleared the result is null, even while the records remain.
Pet PetStore::getFightPet() const {
    return ifInState(getPetInfoByIndex(1), PetConst::PetState::Fight);
}

Pet PetStore::getHoldonPet() const {
    return ifInState(getPetInfoByIndex(1), PetConst::PetState::Holdon);
}

PetList PetStore::getFightAndCombinePet() const {
    PetList pets = _shown;
    std::erase_if(pets, [](const Pet& pet) { return !pet->isBattlePet() && !pet->isFitted(); });
    return pets;
}

// Reads the map and not the display list, so it works without a display order. The highest fight
// comes first, and equal ones have no fixed order.
PetList PetStore::getPetInfoListByFightOrder() const {
    PetList pets;
    for (const auto& [id, pet] : _petInfoList) pets.push_back(pet);
    std::ranges::sort(pets, std::greater{}, [](const Pet& pet) { return pet->getTurnFight(); });
    return pets;
}

void PetStore::setCacheVo(const PetInfoVo& pet) {
    // A later snapshot of the same companion replaces the earlier one.
    _cacheList[pet.getId()] = {
        .quality = pet.getQuality(),
        .level = pet.getLevel(),
        .aptitude = pet.getAptitude(),
        .intimacy = pet.getIntimacy(),
        .skillList = pet.getSkillList(),
        .fight = pet.getFight(),
        .attack = pet.getAttack(),
        .defense = pet.getDefense(),
        .life = pet.getLife(),
    };
}

// Drops the snapshots too, unlike a new list, which leaves them. The fit slots are not touched
// here.
void PetStore::forgetPets() {
    _petInfoList.clear();
    _shown.clear();
    _cacheList.clear();
}
