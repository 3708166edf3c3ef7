/*
 * Holds, for each formation type, the members of every formation received and the id of the
 * current one. Setters replace the members first and then go through setFormationID, which sends
 * the update event. The readers build on getFormationInfo, where an empty formation id stands for
 * the current one and anything unknown reads as an empty formation. Members are stored by pet id,
 * so the methods that need pets look them up in the model and pass over ids it does not hold.
 */
#include "zelgame/pet/model/topics/PetFormations.h"

#include <algorithm>
#include <tuple>

#include "core/utils/Common.h"
#include "schema/formation.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"

namespace {

constexpr int DEFAULT_FORMATION = 1;
constexpr int FORMATION_BENCHES = 2;

}  // namespace

void PetFormations::setFormationList(int type, int currentId, const std::vector<FormationRecord>& records) {
    auto& formations = _formations[type];
    // Only this type is replaced, and formations absent from the new records vanish.
    formations.clear();
    for (const FormationRecord& record : records) formations[record.id] = record.members;
    // Comes last, so that listeners to the event already find the new members.
    setFormationID(type, currentId);
}

void PetFormations::updateFormation(int type, const FormationRecord& record) {
    _formations[type][record.id] = record.members;
    // An updated formation also becomes the current one of its type.
    setFormationID(type, record.id);
}

void PetFormations::setFormationID(int type, int id) {
    _formationIDs[type] = id;
    fireGlobalEvent(Event::UpdatePetFormation{type});
}

int PetFormations::getFormationID(int type) const {
    const auto id = findIn(_formationIDs, type);
    return id ? *id : DEFAULT_FORMATION;
}

const std::vector<FormationMember>& PetFormations::getFormationInfo(int type, FormationId id) const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::vector<FormationMember> NOBODY;
    const auto formations = findIn(_formations, type);
    if (!formations) return NOBODY;
    // The reference points into the stored formations, so it must not be kept across a call that
    // replaces or clears them. The same holds for the pointer from getFormationPet.
    const auto members = findIn(*formations, id.value_or(getFormationID(type)));
    return members ? *members : NOBODY;
}

Ptr<const FormationMember> PetFormations::getFormationPet(int type, FormationId id, int pos) const {
    for (const FormationMember& member : getFormationInfo(type, id)) {
        if (member.pos == pos) return &member;
    }
    return nullptr;
}

std::optional<std::string> PetFormations::getPetIDByPos(int type, FormationId id, int pos, int kind) const {
    for (const FormationMember& member : getFormationInfo(type, id)) {
        if (member.pos == pos && member.type == kind) return member.id;
    }
    return std::nullopt;
}

int PetFormations::getFormationPetCount(int type, FormationId id, std::optional<int> kind) const {
    // Without a kind every member counts. Members are counted by record, whether or not the model
    // holds their pet, so this number can exceed the size of getFormationPets.
    const auto counts = [kind](const FormationMember& member) { return !kind || member.type == *kind; };
    return static_cast<int>(std::ranges::count_if(getFormationInfo(type, id), counts));
}

PetList PetFormations::getFormationPets(int type, FormationId id, std::optional<int> kind) const {
    PetList pets;
    for (const FormationMember& member : getFormationInfo(type, id)) {
        const Pet pet = model().getPetInfo(member.id);
        if (pet && (!kind || member.type == *kind)) pets.push_back(pet);
    }
    return pets;
}

std::int64_t PetFormations::getFormationFight(int type, FormationId id) const {
    std::int64_t fight = 0;
    for (const Pet& pet : getFormationPets(type, id)) fight += pet->getTurnFight();
    return fight;
}

double PetFormations::getFormationAttrRate(int type, FormationId id) const {
    // Only the highest rate among the pets counts, not their sum, and the player's own is added to
    // it: pets at 1200 and 900 with a player at 350 give (1200 + 350) / 100 = 15.5. Without pets
    // the player's rate remains.
    std::int64_t highest = 0;
    for (const Pet& pet : getFormationPets(type, id)) {
        highest = std::max(highest, pet->getAttrByKey(AttributeConsts::FIGHT_PET_ATTR_RATE_2));
    }
    // The cast comes before the division, which would otherwise drop the fraction.
    return static_cast<double>(highest + MainPlayData::get().fightPetAttrRate) / 100;
}

std::optional<FormationWeakPet> PetFormations::getFormationWeakPet(int type, FormationId id, int kind) const {
    const int places = kind == ON_GRID ? PetConst::FORMATION_NUM_MAX : getSubstituteNumMax();
    // While a place of this kind is still free, there is no weakest pet to name.
    if (getFormationPetCount(type, id, kind) < places) return std::nullopt;

    // The pet in the result can still be empty: with no bench open, 0 members fill 0 places and
    // the loop finds nobody.
    FormationWeakPet weakest;
    for (const FormationMember& member : getFormationInfo(type, id)) {
        const Pet pet = model().getPetInfo(member.id);
        if (!pet || member.type != kind) continue;
        // The strict comparison keeps the first of equally weak pets.
        if (!weakest.pet || pet->getTurnFight() < weakest.pet->getTurnFight()) weakest = {pet, member.pos};
    }
    return weakest;
}

PetList PetFormations::getPetInfoListByOrder(int type) const {
    const PetList onGrid = getFormationPets(type, {}, ON_GRID);
    const PetList onBench = getFormationPets(type, {}, PetConst::FormationMemberType::Substitute);
    PetList pets = model().getPetInfoListByFightOrder();
    // Sorts by the tuple from high to low, and true ranks above false: pets on the grid come
    // first, then those on the bench, then the rest. Fight power, quality and level decide only
    // within a group, so a grid pet with 300 stands before a bench pet with 900.
    std::ranges::sort(pets, std::greater{}, [&](const Pet& pet) {
        return std::tuple{Common::IsInList(onGrid, pet), Common::IsInList(onBench, pet), pet->getTurnFight(),
                          pet->getQuality(), pet->getLevel()};
    });
    return pets;
}

int PetFormations::getSubstituteNumMax() {
    int open = 0;
    for (int bench = 1; bench <= FORMATION_BENCHES; ++bench) {
        if (PetController::get().isSubstitutePosOpen(bench)) ++open;
    }
    return open;
}

int PetFormations::getStatusByPos(int formationId, int pos) {
    const auto row = ConfigManager::getFormationData(formationId);
    // A formation without a row forbids every position.
    return row && Common::IsInList(row->pos, pos) ? PetDungeonConst::StatusPos::Allow
                                                  : PetDungeonConst::StatusPos::Forbid;
}

int PetFormations::getCounterFormation(int formationId) {
    // Ids are tried from 1 up to the first one without a row, so they must run without gaps. If
    // formation 3 has counter 2, asking for 2 gives 3; with no match the default is returned.
    for (int id = 1; const auto row = ConfigManager::getFormationData(id); ++id) {
        if (row->counter == formationId) return id;
    }
    return DEFAULT_FORMATION;
}

void PetFormations::forgetFormations() {
    // Afterwards each type reads as the default formation with no members. No event is sent here.
    _formationIDs.clear();
    _formations.clear();
}
