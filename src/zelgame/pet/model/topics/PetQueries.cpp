/*
 * Answers questions about the player's pets by walking the model's lists, and keeps no state of
 * its own. Maxima and counts go through two small templates that take a measure for one pet.
 * Queries by index use the display order, which starts at 1. The equipment queries share one test
 * of whether a piece improves a pet, and the merge checks share one weighted priority. The last
 * functions read a kind's base values from configuration and need no owned pet.
 */
#include "zelgame/pet/model/topics/PetQueries.h"

#include <algorithm>

#include <fmt/format.h>

#include "schema/pet_tables.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

/// The display indexes of the battle companion and the fit slots.
constexpr int LAST_ACTIVE_INDEX = PetConst::FitSlotNum + 1;

// The starting value is also the result when there are no pets or none measures higher. The
// measure has to return an int, or std::max cannot deduce its type.
template <class Measure>
int highestAmongPets(const PetModel& model, int least, Measure measure) {
    for (const auto& [id, pet] : model.getPetInfoList()) least = std::max(least, measure(*pet));
    return least;
}

template <class Measure>
int countOverPets(const PetModel& model, Measure measure) {
    int count = 0;
    // A measure that returns a bool adds 1 for each pet that meets it, so one template serves both
    // for counting pets and for adding up numbers.
    for (const auto& [id, pet] : model.getPetInfoList()) count += measure(*pet);
    return count;
}

bool isImprovementFor(const PetInfoVo& pet, const PropsVo& equipment) {
    const Item worn = pet.getEquipmentByType(equipment.getSubtype());
    // Equal strength is no improvement, so a pet is not advised to swap a piece for its equal. An
    // empty place accepts any piece the pet's level allows.
    return pet.getLevel() >= equipment.getMinlv() && (!worn || worn->getFight() < equipment.getFight());
}

}  // namespace

int PetQueries::getPetMinLevel() const {
    // The result is the highest level among the pets, and 0 without pets.
    return highestAmongPets(model(), 0, [](const PetInfoVo& pet) { return pet.getLevel(); });
}

int PetQueries::getPetMinRebornLevel() const {
    return highestAmongPets(model(), 0, [](const PetInfoVo& pet) { return pet.getReincarnationCount(); });
}

int PetQueries::getMaxSkillMaxLevelBySkillId(int skillId) const {
    // Starting from 1 means that a talent no pet has still yields level 1.
    return highestAmongPets(model(), 1, [skillId](const PetInfoVo& pet) {
        const PetSkill talent = pet.getSkillById(skillId);
        return talent ? talent->getLevel() : 0;
    });
}

int PetQueries::getPetCombineNum() const {
    return countOverPets(model(), [](const PetInfoVo& pet) { return pet.isFitted(); });
}

int PetQueries::getPetCountByTid(int tid) const {
    return countOverPets(model(), [tid](const PetInfoVo& pet) { return pet.getType() == tid; });
}

int PetQueries::getSkillCountById(int skillId) const {
    return countOverPets(model(), [skillId](const PetInfoVo& pet) { return pet.isHadSkill(skillId); });
}

int PetQueries::getAllSkillCount() const {
    return countOverPets(model(), [](const PetInfoVo& pet) { return pet.getSkillCount(); });
}

bool PetQueries::checkHasCanMergePet() const {
    return countOverPets(model(), [](const PetInfoVo& pet) {
               return pet.isFree() || pet.getState() == PetConst::PetState::Holdon;
           }) > 0;
}

int PetQueries::getMinLevelPetIndex() const {
    int lowest = 1;
    for (int index = 2; index <= LAST_ACTIVE_INDEX; ++index) {
        const Pet pet = model().getPetInfoByIndex(index);
        // The strict comparison leaves a tie with the earlier index: levels 40, 35 and 35 give
        // index 2. Index 1 is read unchecked, so it must hold a pet whenever a later one does.
        if (pet && !pet->isFree() && pet->getLevel() < model().getPetInfoByIndex(lowest)->getLevel()) lowest = index;
    }
    return lowest;
}

int PetQueries::getOwnSkillPetIndex() const {
    for (int index = 1; index <= LAST_ACTIVE_INDEX; ++index) {
        const Pet pet = model().getPetInfoByIndex(index);
        if (pet && !pet->isFree() && pet->getSkillCount() > 0) return index;
    }
    // Index 1 is also the answer when no pet has a talent, so it does not prove that the first pet
    // has one.
    return 1;
}

int PetQueries::getFirstFreePetIndex() const {
    for (int index = 1; index <= model().getPetCount(); ++index) {
        if (model().getPetInfoByIndex(index)->isFree()) return index;
    }
    return 0;
}

bool PetQueries::checkIsPetBodyEquip(const PropsVo& equipment) const {
    // A piece with id 0 is never taken for a worn one.
    if (equipment.getId() == 0) return false;
    return std::ranges::any_of(model().getPetInfoList(), [&](const auto& owned) {
        const Item worn = owned.second->getEquipmentByType(equipment.getSubtype());
        return worn && worn->getId() == equipment.getId();
    });
}

PetEquipSuggestion PetQueries::getWorstPetEquipByEquipProp(const PropsVo& equipment) const {
    PetEquipSuggestion suggestion;
    for (const Pet& pet : model().getFightAndCombinePet()) {
        // Each round overwrites the suggestion, so if no pet gains from the piece, the last one
        // examined is returned. Callers cannot take a filled result as advice to wear it; fix only
        // says that the level suffices.
        suggestion = {
            .index = model().getIndexByPetId(pet->getId()).value_or(0),
            .pet = pet,
            .equip = pet->getEquipmentByType(equipment.getSubtype()),
            .fix = pet->getLevel() >= equipment.getMinlv(),
        };
        if (isImprovementFor(*pet, equipment)) break;
    }
    return suggestion;
}

std::map<std::string, std::vector<int>> PetQueries::getBetterEquipPetList() const {
    std::map<std::string, std::vector<int>> better;
    for (int subtype = 1; subtype < PetConst::EquipmentType::All; ++subtype) {
        // The bag is asked once per subtype, outside the loop over the pets. One piece can
        // therefore be counted for several pets.
        const ItemList pieces = BagModel::get().getPetEquipmentListByType(subtype);
        for (const auto& owned : model().getPetInfoList()) {
            const auto suits = [&](const Item& piece) { return isImprovementFor(*owned.second, *piece); };
            // A pet gets a key only when something suits it, so the result has no empty lists.
            // Subtypes are added in ascending order.
            if (std::ranges::any_of(pieces, suits)) better[owned.first].push_back(subtype);
        }
    }
    return better;
}

bool PetQueries::checkMergeSkillUp(const PetInfoVo& candidate, const PetInfoVo& main) {
    return std::ranges::any_of(candidate.getSkillList(),
                               [&](const PetSkill& talent) { return !main.isHadSkill(talent->getId()); });
}

std::int64_t PetQueries::calcPetPriorityByOtherPet(const PetInfoVo& candidate, Ptr<const PetInfoVo> other) {
    constexpr std::int64_t PER_QUALITY = 1'000'000'000;
    constexpr std::int64_t FOR_NEW_TALENT = 100'000'000;
    constexpr std::int64_t FOR_TALENT_IN_BATTLE = 50'000'000;
    constexpr std::int64_t PER_APTITUDE = 1'000'000;
    constexpr std::int64_t PER_INTIMACY = 10;

    const PetInfoVo nobody;
    const PetInfoVo& main = other ? *other : nobody;
    // Only an advantage counts; where the candidate is behind, the part is 0 and takes nothing
    // from the others.
    const auto lead = [](std::int64_t own, std::int64_t others) { return std::max<std::int64_t>(own - others, 0); };
    std::int64_t priority = PER_QUALITY * lead(candidate.getQuality(), main.getQuality());
    priority += PER_APTITUDE * lead(candidate.getAptitude(), main.getAptitude());
    priority += PER_INTIMACY * lead(candidate.getIntimacy(), main.getIntimacy());
    // Several new talents count once. One more quality, 50 more aptitude and a new talent for a
    // battle pet add up to 1,000,000,000 + 50,000,000 + 150,000,000 = 1,200,000,000.
    if (checkMergeSkillUp(candidate, main))
        priority += FOR_NEW_TALENT + (main.isBattlePet() ? FOR_TALENT_IN_BATTLE : 0);
    return priority;
}

bool PetQueries::checkMergeCanUpFight(Ptr<const PetInfoVo> candidate, Ptr<const PetInfoVo> main) {
    if (!candidate || !main || (candidate->isBindGodPet() && main->isBindGodPet())) return false;
    // A single advantage is enough: a candidate of lower quality with 1 more intimacy scores 10
    // and passes.
    return calcPetPriorityByOtherPet(*candidate, main) > 0;
}

PetSkill PetQueries::getBasePetSkill(int tid) {
    const auto row = ConfigManager::getPetCfg(tid);
    // Only the first of the kind's own talents is used; an unknown kind or one without talents
    // gives null.
    return row && !row->self_skill.empty() ? makeShared<PetSkillVo>(row->self_skill.front()) : nullptr;
}

PetValueRange PetQueries::getBasePetIntimacyArea(int tid) {
    constexpr int ABOVE_ANY_INTIMACY = 99999;
    PetValueRange range{.min = ABOVE_ANY_INTIMACY};
    for (const PetIntimacyBand& band : confById(table::pet_cfg, tid)->intimacy_list) {
        // Bands with a rate of 0 are left out, and the rest are joined into one span. From 0 to
        // 500 at rate 0, 500 to 800 at 30 and 800 to 1000 at 10, the result is 500 to 1000. The
        // high starting minimum lets the first band set it.
        if (band.rate > 0) range = {std::min(range.min, band.intimacy_min), std::max(range.max, band.intimacy_max)};
    }
    return range;
}

PetValueRange PetQueries::getBasePetAptiArea(int color) {
    const auto row = ConfigManager::getPetColorAptiCfg(color);
    return row ? PetValueRange{row->apti_min, row->apti_max} : PetValueRange{};
}

std::string PetQueries::getPetNameImg(int tid) {
    return fmt::format("icons/petname/{}.png", tid);
}
