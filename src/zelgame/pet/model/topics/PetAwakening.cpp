/*
 * Answers what a pet still needs for an awakening by comparing three things: the row of the awaken
 * level, the equipment the pet wears and the counts in the bag. The judge methods share
 * awakenEquipLacking, and the ones over several pets run the same test on the model's fighting and
 * fitted pets. Composing is checked either one recipe deep or down the whole recipe tree, where
 * addIngredients gathers the counts that are then compared with the bag. Apart from the shop flag,
 * nothing is stored, so each answer reflects the tables, pets and bag at the moment of the call.
 */
#include "zelgame/pet/model/topics/PetAwakening.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "schema/god_pet_step.h"
#include "schema/pet_growth.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

// Null when the table has no row for the next level, which is how the last level shows.
Ptr<const PetAwakenBaseRow> nextAwakeningOf(const PetInfoVo& pet) {
    return conf(table::pet_awaken_base_cfg).find(pet.awakenLv + 1);
}

/// What the awakening needs and the pet does not wear.
std::vector<int> awakenEquipLacking(const PetInfoVo& pet, Ptr<const PetAwakenBaseRow> awakening) {
    // A missing row gives an empty list, the same as a pet that lacks nothing. Callers to whom the
    // difference matters must test the row themselves.
    std::vector<int> lacking = awakening ? awakening->equip_list : std::vector<int>();
    std::erase_if(lacking, [&](int tid) { return pet.awakenEquipList.contains(tid); });
    return lacking;
}

bool isInBagForAwakening(int tid, std::int64_t count = 1) {
    return BagModel::get().getCntByItemTId(tid) >= count;
}

/// None for a base material.
std::vector<RewardRecord> ingredientsOf(int tid) {
    const auto recipe = conf(table::pet_awaken_compose_cfg).find(tid);
    return recipe ? recipe->equip_list : std::vector<RewardRecord>();
}

/// `path` holds the items that this one is being composed for.
void addIngredients(PetAwakening::Needs& needs, int tid, std::int64_t times, std::vector<int> path) {
    // The item joins its own path before its ingredients are looked at, so a recipe that leads
    // back to it finds it there. The path is passed by value, so sibling branches do not see each
    // other's items.
    path.push_back(tid);
    for (const RewardRecord& ingredient : ingredientsOf(tid)) {
        const bool isBase = Common::IsInList(path, ingredient.tid) || ingredientsOf(ingredient.tid).empty();
        // A base material is taken in full, even beyond what the bag holds, and so ends the
        // recursion. Anything else is taken as far as the bag reaches and the rest is composed. If
        // an item needs 3 B, the bag holds 1 B, and B is made of 2 base C, this records 1 B, then
        // goes on with 2 B to compose and records 4 C.
        const std::int64_t taken =
            isBase ? ingredient.num : std::min(ingredient.num, BagModel::get().getCntByItemTId(ingredient.tid));
        if (taken > 0) needs[ingredient.tid] += taken * times;
        if (taken < ingredient.num) addIngredients(needs, ingredient.tid, (ingredient.num - taken) * times, path);
    }
}

}  // namespace

bool PetAwakening::checkAwakenEquipHasWear(const PetInfoVo& pet, std::optional<int> level) {
    const auto awakening = conf(table::pet_awaken_base_cfg).find(level.value_or(pet.awakenLv + 1));
    // A pet that wears nothing gives false even if the level asks for no equipment.
    return awakening && !pet.awakenEquipList.empty() && awakenEquipLacking(pet, awakening).empty();
}

bool PetAwakening::judgePetCanWearAwakenEquipByPetAndTid(const PetInfoVo& pet, int tid) {
    return Common::IsInList(awakenEquipLacking(pet, nextAwakeningOf(pet)), tid) && isInBagForAwakening(tid);
}

bool PetAwakening::judgePetCanWearAwakenEquipByPet(const PetInfoVo& pet) {
    return std::ranges::any_of(awakenEquipLacking(pet, nextAwakeningOf(pet)),
                               [](int tid) { return isInBagForAwakening(tid); });
}

bool PetAwakening::judgeHavePetCanWearAwakenEquip() const {
    return std::ranges::any_of(model().getFightAndCombinePet(),
                               [](const Pet& pet) { return judgePetCanWearAwakenEquipByPet(*pet); });
}

bool PetAwakening::judgeEquipCanWear(int tid) const {
    return std::ranges::any_of(model().getFightAndCombinePet(), [tid](const Pet& pet) {
        return Common::IsInList(awakenEquipLacking(*pet, nextAwakeningOf(*pet)), tid);
    });
}

bool PetAwakening::judgePetCanAwaken(const PetInfoVo& pet) {
    const auto awakening = nextAwakeningOf(pet);
    // The row is tested first: it guards the reads of the material, and without it the empty list
    // of lacking pieces would let a pet at the last level pass.
    return awakening && isInBagForAwakening(awakening->material_tid, awakening->material_num) &&
           awakenEquipLacking(pet, awakening).empty();
}

bool PetAwakening::judgeHavePetCanAwaken() const {
    return std::ranges::any_of(model().getFightAndCombinePet(), [](const Pet& pet) { return judgePetCanAwaken(*pet); });
}

bool PetAwakening::checkAwakenMaterilCanCombine(int tid, bool isDeep) {
    if (!isDeep) return checkAwakenMaterilCanCombine1(tid);
    const Needs needs = checkAwakenMaterilCanCombine2(tid);
    for (const auto& [needed, count] : needs) {
        log_info("composing {} needs {} x {}", tid, needed, count);
        if (!isInBagForAwakening(needed, count)) return false;
    }
    // No needs at all means that there is no recipe, and such an item cannot be composed.
    return !needs.empty();
}

bool PetAwakening::checkAwakenMaterilCanCombine1(int tid) {
    const auto ingredients = ingredientsOf(tid);
    // all_of is true for an empty list, so a base material has to be ruled out first.
    return !ingredients.empty() && std::ranges::all_of(ingredients, [](const RewardRecord& item) {
        return isInBagForAwakening(item.tid, item.num);
    });
}

PetAwakening::Needs PetAwakening::checkAwakenMaterilCanCombine2(int tid) {
    Needs needs;
    addIngredients(needs, tid, 1, {});
    return needs;
}

void PetAwakening::setIsFirstShop(bool isFirst) {
    // The flag changes before the event goes out, so listeners read the new value. The event is
    // sent even when the value stays the same.
    _firstGoToShop = isFirst;
    log_info("setIsFirstShop");
    fireGlobalEvent(Event::IsFirstGoToWearShop{});
}

std::int64_t PetAwakening::getMaxGodPetAttrAdd(int tid) {
    // The template must have a pet row, since the result is dereferenced unchecked.
    const PetCfgRow& god = *ConfigManager::getPetCfg(tid);
    std::int64_t bonus = god.god_atk > 0 ? god.god_atk : god.god_def;
    for (const auto& row : conf(table::god_pet_step_config)) {
        if (row.id != tid || row.step != PetConst::GOD_PET_STATE::GodPet) continue;
        // All attribute values of the step are added whatever their type: a god_atk of 500 with
        // step values 100 and 50 gives 650.
        for (const AttrEntry& attr : row.attr) bonus += attr.value;
    }
    return bonus;
}
