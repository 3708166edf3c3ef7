/*
 * Splits the companions' fight power into parts by source, each computed afresh from the model's
 * pet list. Three nested helpers do the summing: fightOfPets walks all pets, fightOfActivePets
 * turns free ones into 0, and fightOfWornPieces adds up the equipment of the rest. Each public
 * getter mostly supplies the worth of one pet or piece, so the choice of helper decides which pets
 * count.
 */
#include "zelgame/pet/model/topics/PetFightPower.h"

#include "schema/equip_data.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

template <class Worth>
std::int64_t fightOfPets(const PetModel& model, Worth worth) {
    std::int64_t fight = 0;
    for (const auto& [id, pet] : model.getPetInfoList()) fight += worth(*pet);
    return fight;
}

template <class Worth>
std::int64_t fightOfActivePets(const PetModel& model, Worth worth) {
    return fightOfPets(model, [&](const PetInfoVo& pet) { return pet.isFree() ? 0 : worth(pet); });
}

template <class Worth>
std::int64_t fightOfWornPieces(const PetModel& model, Worth worth) {
    return fightOfActivePets(model, [&](const PetInfoVo& pet) {
        std::int64_t fight = 0;
        for (const auto& [subtype, piece] : pet.getEquipments()) fight += worth(*piece);
        return fight;
    });
}

// The power per level times the level: level 4 at 120 gives 480. An absent skill gives 0, so
// callers may pass on a lookup that found nothing.
std::int64_t fightOfSkillLevels(const PetSkill& skill) {
    return skill ? skill->getLevel() * skill->getCombat() : 0;
}

}  // namespace

std::int64_t PetFightPower::getPetCombineFight() const {
    // Walks all pets, since being fitted is the only condition here.
    return fightOfPets(model(), [](const PetInfoVo& pet) { return pet.isFitted() ? pet.getAddFight() : 0; });
}

std::int64_t PetFightPower::getPetStarFight() const {
    return fightOfPets(model(), [](const PetInfoVo& pet) { return fightOfSkillLevels(pet.getSkillByIndex(1)); });
}

std::int64_t PetFightPower::getPetAwakenFight() const {
    return fightOfPets(model(), [](const PetInfoVo& pet) {
        return fightOfSkillLevels(pet.getLearnSkillByIndex(PetConst::GodXFPos, PetConst::NormalXF, true));
    });
}

std::int64_t PetFightPower::getPetLevelFight() const {
    return fightOfActivePets(model(), [](const PetInfoVo& pet) {
        const PetCfgRow& row = *pet.getConfigData();
        // Level 1 is worth combat1 alone and each further level adds the first combat entry: level
        // 10 with 50 and 200 gives 9 * 50 + 200 = 650.
        return (pet.getLevel() - 1) * (row.combat.empty() ? 0 : row.combat.front()) + row.combat1;
    });
}

std::int64_t PetFightPower::getPetEquipBaseFight() const {
    return fightOfWornPieces(model(), [](const PropsVo& piece) {
        // A piece without a table row counts 0.
        const auto row = ConfigManager::getPetEquipData(piece.getTid());
        return row ? row->combatnum : 0;
    });
}

std::int64_t PetFightPower::getPetEquipRefineFight() const {
    return fightOfWornPieces(model(), [](const PropsVo& piece) { return piece.getRefineFight(); });
}

std::int64_t PetFightPower::getPetEquipRandomFight() const {
    return fightOfWornPieces(model(), [](const PropsVo& piece) {
        std::int64_t fight = 0;
        for (const RandomAttr& attribute : piece.getRandomAttrList()) {
            // Attributes whose index has no row are passed over, and the others still count.
            if (const auto row = ConfigManager::getPetEquipLuckyAttrData(attribute.index)) fight += row->combatnum;
        }
        return fight;
    });
}

std::int64_t PetFightPower::getPetSkillFight() const {
    return fightOfActivePets(model(), [](const PetInfoVo& pet) {
        std::int64_t fight = 0;
        for (const auto& [slot, xinfa] : pet.getLearnSkillList()) {
            // Xinfa in slots beyond XFSlotNum are left out. The combat value is added as it is,
            // not multiplied by a level.
            if (slot <= PetConst::XFSlotNum) fight += xinfa->getCombat();
        }
        return fight;
    });
}

Pet PetFightPower::getMaxFightPetInfo() const {
    Pet strongest;
    for (const auto& [id, pet] : model().getPetInfoList()) {
        // Starting from 0 with a strict comparison leaves out pets without power, and among equals
        // the first one met stays.
        if (pet->getFight() > (strongest ? strongest->getFight() : 0)) strongest = pet;
    }
    return strongest;
}
