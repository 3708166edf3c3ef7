/*
 * Builds the row data of two formation tips from the pet model and returns it by value, so the
 * functions keep no state between calls. The rate list is a sorted copy of the formation's pets,
 * while the talent list walks the stored members, filters their talents and gives each entry a key
 * that fixes its place.
 */
#include "zelgame/pet/model/formation/FormationTips.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "schema/formation.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

constexpr double PERCENT = 100;
constexpr int CORE_KEY = -1;
/// A bench's key is its number past the grid's positions.
constexpr int BENCH_KEY_BASE = 8;

PetSkillList skillsForBattlePets(const PetInfoVo& pet) {
    PetSkillList skills;
    for (const PetSkill& talent : pet.getSkillList()) {
        if (!talent->getAddAttrToPetList().empty()) skills.push_back(talent);
    }
    return skills;
}

}  // namespace

FormationRateParts FormationRateParts::of(const PetInfoVo& pet) {
    // The cast comes before the division so that fractions survive: a stored 1250 becomes 12.5.
    // The player's part doesn't depend on the pet.
    return {.player = static_cast<double>(MainPlayData::get().fightPetAttrRate) / PERCENT,
            .pet = static_cast<double>(pet.getAttrByKey(AttributeConsts::FIGHT_PET_ATTR_RATE_2)) / PERCENT};
}

namespace FormationTips {

PetList rateRows(int type) {
    PetList pets = PetController::getModel().getFormationPets(type);
    std::ranges::stable_sort(pets, std::greater{}, [](const Pet& pet) { return pet->getTurnFight(); });
    return pets;
}

std::vector<FormationSkillEntry> skillEntries(int type, std::optional<int> formationId) {
    const PetModel& model = PetController::getModel();
    const int id = formationId.value_or(model.getFormationID(type));
    const auto row = ConfigManager::getFormationData(id);
    std::vector<FormationSkillEntry> entries;
    for (const FormationMember& member : model.getFormationInfo(type, id)) {
        const Pet pet = model.getPetInfo(member.id);
        // A member whose pet the model can't find gets no entry.
        if (!pet) continue;
        PetSkillList skills = skillsForBattlePets(*pet);
        if (skills.empty()) continue;
        int key = member.pos;
        // Substitutes are tested first, so a bench whose number equals the kernel isn't taken for
        // the core. With kernel 5, members at 5 and 2 and bench 1 get the keys -1, 2 and 9.
        // Without a row no member gets the core's key.
        if (member.type == PetConst::FormationMemberType::Substitute)
            key = BENCH_KEY_BASE + member.pos;
        else if (row && member.pos == row->kernel)
            key = CORE_KEY;
        entries.push_back({member.type, key, pet, std::move(skills)});
    }
    std::ranges::stable_sort(entries, {}, &FormationSkillEntry::sortKey);
    return entries;
}

}  // namespace FormationTips
