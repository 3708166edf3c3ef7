/*
 * Keeps one list of god pets, sorted by template, that mixes the server's bound records with pets
 * chosen on this device. Choices live in the preferences and join the list for templates the
 * server has not bound; a later server record turns such an entry into a bound one. Costs and
 * conditions come from the step table and are checked against the bag and pet models.
 */
#include "zelgame/godPet/model/GodPetModel.h"

#include <algorithm>

#include "core/GameMode.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "schema/god_pet_step.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

constexpr auto CHOICE_KEY = "bindGodPet";
constexpr auto NO_PET = "0";
constexpr int TYPE = 0;
constexpr int VALUE = 1;
constexpr int ITEM = 0;
constexpr int COUNT = 1;

// The player id keeps the choices of several players on one device apart: player "42" and template
// 3 give "42bindGodPet3".
std::string choiceKey(int godTid) {
    return MainPlayData::get().getPlayerId() + CHOICE_KEY + std::to_string(godTid);
}

std::string savedChoice(int godTid) {
    return game().preferences().getString(choiceKey(godTid), NO_PET);
}

/// An entry of a table list, or 0 past its end.
std::int64_t entry(const IntList& list, int index) {
    return index < countOf(list.values) ? list.values.at(static_cast<std::size_t>(index)) : 0;
}

// A condition of another type passes, and so does one without a value, because the missing entry
// reads as 0.
bool meets(const PetInfoVo& pet, const IntList& condition) {
    using namespace PetConst::GOD_PET_STEP_TYPE;
    const std::int64_t needed = entry(condition, VALUE);
    switch (entry(condition, TYPE)) {
        case con_reborn_lv: return pet.getReincarnationCount() >= needed;
        case con_skill_lv: return pet.getSkillCount() >= needed;
        default: return true;
    }
}

}  // namespace

void GodPetModel::initGodPetInfo(const std::vector<GodPetRecord>& records) {
    _list.clear();
    for (const GodPetRecord& record : records) {
        if (!isTemplate(record.god_tid)) {
            log_error_once("a god pet of template {} that the step table lacks", record.god_tid);
            continue;
        }
        _list.push_back(makeShared<GodPetVo>(record, true));
    }
    // Runs after the server's records are in, since a local choice is added just for a template
    // that still has no entry. It appends without sorting, so the sort comes last.
    initLocalData();
    sortList();
}

void GodPetModel::updateGodPet(const GodPetRecord& record, bool isBind) {
    if (!isTemplate(record.god_tid)) {
        log_error_once("a god pet of template {} that the step table lacks", record.god_tid);
        return;
    }
    // The entry may be a local choice, which this binds by overwriting its data. No sort is
    // needed, because the template id it is sorted by stays the same.
    if (const auto known = getPetInfo(record.god_tid)) return known->updateData(record, isBind);
    _list.push_back(makeShared<GodPetVo>(record, isBind));
    sortList();
}

// The pet model has to be filled beforehand: a saved choice whose pet is not found there is erased
// from the preferences, not just skipped.
void GodPetModel::initLocalData() {
    const PetModel& pets = PetController::getModel();
    for (const int godTid : getPetIdList()) {
        const std::string chosen = savedChoice(godTid);
        if (getPetInfo(godTid) || chosen == NO_PET) continue;
        if (!pets.getPetInfo(chosen)) {
            game().preferences().setString(choiceKey(godTid), NO_PET);
            continue;
        }
        _list.push_back(makeShared<GodPetVo>(GodPetRecord{.pet_id = chosen, .god_tid = godTid}, false));
    }
}

// Keeps a pet chosen for at most one template: choosing it for template 2 resets template 1 if
// that had the same pet. Just the preferences change here; the list does not.
void GodPetModel::saveLocalInfo(int godTid, const std::string& petId) {
    for (const int other : getPetIdList()) {
        if (other != godTid && savedChoice(other) == petId) game().preferences().setString(choiceKey(other), NO_PET);
    }
    game().preferences().setString(choiceKey(godTid), petId);
}

// Bound god pets stay, and the saved choice stays in the preferences, so initLocalData can bring
// the entry back.
void GodPetModel::deleteData(int godTid) {
    const auto found = std::ranges::find_if(_list, [godTid](const auto& god) { return god->getPetTid() == godTid; });
    if (found != _list.end() && !(*found)->isBind()) _list.erase(found);
}

Shared<GodPetVo> GodPetModel::getPetInfo(int godTid) const {
    const auto found = std::ranges::find_if(_list, [godTid](const auto& god) { return god->getPetTid() == godTid; });
    return found == _list.end() ? nullptr : *found;
}

Shared<GodPetVo> GodPetModel::getGodPetInfoById(const std::string& petId) const {
    const auto found = std::ranges::find_if(_list, [&petId](const auto& god) { return god->getPetId() == petId; });
    return found == _list.end() ? nullptr : *found;
}

Shared<GodPetVo> GodPetModel::getPetInfoByIndex(int index) const {
    return index >= 1 && index <= countOf(_list) ? nth(_list, index) : nullptr;
}

std::optional<int> GodPetModel::getPetIndexByPid(int godTid) const {
    const auto found = std::ranges::find_if(_list, [godTid](const auto& god) { return god->getPetTid() == godTid; });
    if (found == _list.end()) return std::nullopt;
    return static_cast<int>(found - _list.begin()) + 1;
}

// The table's steps run one ahead of the god pet's step. At step 0 and level 3 the cost is the 4th
// row of table step 1. A template without a god pet is priced as normal state, level 0.
std::optional<GodPetCost> GodPetModel::getCostInfo(int godTid) const {
    const auto god = getPetInfo(godTid);
    const int step = god ? god->getStep() : PetConst::GOD_PET_STATE::NorPet;
    const int stepLv = god ? god->getStepLv() : 0;
    // With 3 table steps, step 2 still finds its cost in table step 3, while step 3 has none left.
    if (step >= stepCount(godTid)) return std::nullopt;
    const Rows& rows = rowsOf(godTid, step + 1);
    // A level past the template's rows has no cost.
    if (rows.size() != 1 && stepLv + 1 > countOf(rows)) return std::nullopt;
    // A step with a single row costs the same at any level.
    const auto& row = rows.size() == 1 ? rows.front() : nth(rows, stepLv + 1);
    return GodPetCost{row->cost_materials, row->con};
}

bool GodPetModel::checkUpgradeRedDoc(int godTid) const {
    const auto cost = getCostInfo(godTid);
    if (!cost) return false;
    const BagModel& bag = BagController::getModel();
    // Each item is compared with the bag separately. A cost entry without a count needs 0 and
    // passes.
    const bool affordable = std::ranges::all_of(cost->costs, [&bag](const IntList& item) {
        return entry(item, COUNT) <= bag.getCntByItemTId(static_cast<int>(entry(item, ITEM)));
    });
    if (!affordable) return false;
    const auto god = getPetInfo(godTid);
    const auto pet = god ? PetController::getModel().getPetInfo(god->getPetId()) : nullptr;
    // A pet that is no longer held fails no condition.
    return !pet || std::ranges::all_of(cost->conditions, [&pet](const IntList& con) { return meets(*pet, con); });
}

std::optional<std::int64_t> GodPetModel::getPreviewFight(const std::string& petId) const {
    const auto found = _previewFights.find(petId);
    if (found == _previewFights.end()) return std::nullopt;
    return found->second;
}

// The one-based positions handed out by getPetIndexByPid rest on this order, so they can shift
// when a god pet is added or removed.
void GodPetModel::sortList() {
    std::ranges::stable_sort(_list, {}, [](const auto& god) { return god->getPetTid(); });
}
