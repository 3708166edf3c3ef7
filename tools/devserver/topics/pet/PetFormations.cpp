/*
 * Keeps, for each kind of battle, the formation in use and the members of the formations set up so
 * far. A kind is made when it is first asked for, filled with the strongest pets; later changes
 * come from the client's updates, from pets gained or removed, and from lining up the strongest
 * anew. Nearly all access runs through formationsOf, which returns the character's stored record
 * and restamps the members' fights. Code that then edits members has to stamp again before
 * sending, or new members go out without their current fight.
 */
#include "devserver/topics/pet/PetFormations.h"

#include <algorithm>
#include <set>

#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Players.h"
#include "schema/formation.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

constexpr int FIRST_TYPE = PetConst::FormationType::Dungeon;
constexpr int LAST_TYPE = PetConst::FormationType::Awaken;
constexpr int FIRST_FORMATION = 1;
constexpr int ON_GRID = PetConst::FormationMemberType::Formation;
constexpr int ON_BENCH = PetConst::FormationMemberType::Substitute;
constexpr int BENCHES = 2;
/// A bench opens with the fit slot this far on.
constexpr int FIT_SLOTS_BEFORE_BENCH = 4;
// What the client says of a refused formation.
constexpr int OPENS_AT_LEVEL = 10834;
// Covers each refusal other than the level: an unknown kind or formation, a pet that is not the
// player's, and a wrong or doubled place.
constexpr int NOT_ALLOWED = 29666;

std::int64_t battleFightOf(const PetRecord& pet) {
    return PetStore::attributeOf(pet, AttributeConsts::PET_TURNFIGHT);
}

/// A formation tells each member's fight, which the arena's panel and the guild war's sign-up show under the pet.
void stampFights(Character& character, FormationRecord& formation) {
    // A member whose pet is no longer among the character's pets is stamped 0 and stays in the
    // formation; taking it out is the work of removePet.
    const auto pets = PetStore::petsOf(character);
    for (FormationMember& member : formation.members) {
        const auto pet = std::ranges::find(pets, member.id, &PetRecord::id);
        member.fight = pet != pets.end() ? battleFightOf(*pet) : 0;
    }
}

// Adds an empty record when the current formation has none yet. That may move the vector's
// contents, so a reference to another formation must not be held across this call.
FormationRecord& currentOf(SC_FORMATION_INFO& info) {
    const auto found = std::ranges::find(info.formations, info.current_id, &FormationRecord::id);
    return found != info.formations.end() ? *found : info.formations.emplace_back(FormationRecord{info.current_id});
}

/// The core first, then the positions in their order.
std::optional<int> freePosition(const FormationRow& row, const std::vector<FormationMember>& members) {
    // The limit on grid members counts before the free positions do: a formation may list more
    // positions than it may fill. Bench members are not counted.
    if (std::ranges::count(members, ON_GRID, &FormationMember::type) >= PetConst::FORMATION_NUM_MAX) return {};
    // With core 5 and positions 2, 4, 5, 6, the order tried is 5, 2, 4, 5, 6. The repeated core
    // does no harm, since it is passed over once taken.
    std::vector<int> positions{row.kernel};
    positions.insert(positions.end(), row.pos.begin(), row.pos.end());
    for (const int pos : positions) {
        const auto taken = [pos](const FormationMember& member) { return member.type == ON_GRID && member.pos == pos; };
        if (std::ranges::none_of(members, taken)) return pos;
    }
    return {};
}

void place(const std::string& petId, const FormationRow& row, std::vector<FormationMember>& members) {
    // The search covers the benches too, so a pet on a bench is not put on the grid as well.
    if (std::ranges::find(members, petId, &FormationMember::id) != members.end()) return;
    if (const auto pos = freePosition(row, members)) members.push_back({.pos = *pos, .id = petId, .type = ON_GRID});
}

bool isBenchOpen(Character& character, int bench) {
    // Bench 1 opens with fit slot 5 and bench 2 with fit slot 6, whether or not a pet is fitted
    // there.
    return PetFitting::isSlotOpen(character, FIT_SLOTS_BEFORE_BENCH + bench);
}

/// The grid holds the strongest pets, the strongest on the core, and the open benches the next ones.
void placeStrongest(Character& character, const FormationRow& row, std::vector<FormationMember>& members) {
    auto pets = PetStore::petsOf(character);
    // Sorts a copy, so the character's own list keeps its order, and pets of equal fight stay in
    // that order.
    std::ranges::stable_sort(pets, std::greater{}, battleFightOf);
    members.clear();
    // Each pet is offered in turn; once the grid is full the remaining calls change nothing, which
    // leaves the weaker pets for the benches.
    for (const PetRecord& pet : pets) place(pet.id, row, members);
    std::erase_if(pets, [&](const PetRecord& pet) {
        return std::ranges::find(members, pet.id, &FormationMember::id) != members.end();
    });
    auto next = pets.begin();
    for (int bench = 1; bench <= BENCHES && next != pets.end(); ++bench) {
        // The next pet is used up only when the bench is open: with bench 1 closed and bench 2
        // open, the strongest pet left over goes to bench 2.
        if (isBenchOpen(character, bench)) members.push_back({.pos = bench, .id = (next++)->id, .type = ON_BENCH});
    }
}

bool isOwned(Character& character, const std::string& petId) {
    return std::ranges::find(PetStore::petsOf(character), petId, &PetRecord::id) != PetStore::petsOf(character).end();
}

/// Every member is the player's, stands once, on an allowed position or an open bench, within the limits.
bool isAllowed(Character& character, const FormationRow& row, const std::vector<FormationMember>& members) {
    std::set<std::string> pets;
    // Places are pairs of type and position, so grid position 1 and bench 1 can both be filled,
    // while two members on the same bench are refused.
    std::set<std::pair<int, int>> places;
    int onGrid = 0;
    for (const FormationMember& member : members) {
        if (!isOwned(character, member.id) || !pets.insert(member.id).second) return false;
        if (!places.insert({member.type, member.pos}).second) return false;
        if (member.type == ON_GRID) {
            if (std::ranges::find(row.pos, member.pos) == row.pos.end()) return false;
            ++onGrid;
        } else if (member.type != ON_BENCH || member.pos < 1 || member.pos > BENCHES ||
                   !isBenchOpen(character, member.pos)) {
            return false;
        }
    }
    // An empty member list passes as well, so a player may clear a formation.
    return onGrid <= PetConst::FORMATION_NUM_MAX;
}

}  // namespace

PetFormations::PetFormations(Server& server) : Topic(server) {
    server.on(this, &PetFormations::onInfo);
    server.on(this, &PetFormations::onUpdate);
    server.topic<Pets>().petGained.connect({this, &PetFormations::onPetGained});
}

void PetFormations::onEntry(Session& session) {
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) session.send(formationsOf(*session.character, type));
}

SC_FORMATION_INFO& PetFormations::formationsOf(Character& character, int type) {
    SC_FORMATION_INFO& info = character.kept<SC_FORMATION_INFO>(type);
    // An id of 0 marks a kind that has not been made. The id is set before currentOf runs, since
    // that looks the record up by it.
    if (info.current_id == 0) {
        info = {.type = type, .current_id = FIRST_FORMATION};
        placeStrongest(character, *ConfigManager::getFormationData(FIRST_FORMATION), currentOf(info).members);
    }
    for (FormationRecord& formation : info.formations) stampFights(character, formation);
    return info;
}

void PetFormations::lineUpStrongest(Session& session) {
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) {
        SC_FORMATION_INFO& info = formationsOf(*session.character, type);
        const auto row = ConfigManager::getFormationData(info.current_id);
        if (!row) continue;
        placeStrongest(*session.character, *row, currentOf(info).members);
        // The fights were stamped before the members were replaced, so the new ones are stamped
        // here.
        stampFights(*session.character, currentOf(info));
        session.send(info);
    }
}

const FormationRecord& PetFormations::fightingFormation(Character& character, int type) {
    return currentOf(formationsOf(character, type));
}

void PetFormations::onInfo(Session& session, const CS_FORMATION_INFO& request) {
    // An unknown kind gets no answer; it must not reach formationsOf, which would make a record
    // for it.
    if (request.type < FIRST_TYPE || request.type > LAST_TYPE) return;
    session.send(formationsOf(*session.character, request.type));
}

std::optional<int> PetFormations::refusal(Character& character, const FormationRecord& formation) const {
    const auto row = ConfigManager::getFormationData(formation.id);
    if (!row) return NOT_ALLOWED;
    if (row->open_level > baseData(character).level) return OPENS_AT_LEVEL;
    return isAllowed(character, *row, formation.members) ? std::nullopt : std::optional(NOT_ALLOWED);
}

void PetFormations::onUpdate(Session& session, const CS_FORMATION_UPDATE& request) {
    Character& character = *session.character;
    const auto reason = request.type < FIRST_TYPE || request.type > LAST_TYPE ? std::optional(NOT_ALLOWED)
                                                                              : refusal(character, request.formation);
    if (reason) {
        const auto row = ConfigManager::getFormationData(request.formation.id);
        std::vector<std::string> args;
        // The row is certain to exist here, because the level refusal is only given after the row
        // was found.
        if (*reason == OPENS_AT_LEVEL) args.push_back(std::to_string(row->open_level));
        return session.refuse(CS_FORMATION_UPDATE::ID, *reason, args);
    }
    SC_FORMATION_INFO& info = formationsOf(character, request.type);
    // The id changes first so that currentOf picks, or adds, the record of the requested
    // formation. The one used before keeps its members for a later return.
    info.current_id = request.formation.id;
    currentOf(info).members = request.formation.members;
    // Replaces the fight values that came with the request by the ones worked out here.
    stampFights(character, currentOf(info));
    session.send(SC_FORMATION_UPDATE{request.type, currentOf(info)});
}

void PetFormations::onPetGained(Session& session, int /*tid*/) {
    // Relies on the gained pet being the last in the list when the signal arrives.
    const std::string& petId = PetStore::petsOf(*session.character).back().id;
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) {
        SC_FORMATION_INFO& info = formationsOf(*session.character, type);
        auto& members = currentOf(info).members;
        // The size tells whether the pet found a place. On a full grid it does not replace a
        // weaker pet, and nothing is sent.
        const auto count = members.size();
        if (const auto row = ConfigManager::getFormationData(info.current_id)) place(petId, *row, members);
        stampFights(*session.character, currentOf(info));
        if (members.size() != count) session.send(info);
    }
}

void PetFormations::removePet(Session& session, const std::string& petId) {
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) {
        SC_FORMATION_INFO& info = formationsOf(*session.character, type);
        bool changed = false;
        // Sweeps the stored formations and not just the one in use, so the pet does not turn up
        // again when the player switches back. The place it leaves stays empty.
        for (FormationRecord& formation : info.formations) {
            changed |= std::erase_if(formation.members, [&](const FormationMember& m) { return m.id == petId; }) > 0;
        }
        if (changed) session.send(info);
    }
}

}  // namespace dev
