/*
 * Binds a player's pet to a god template and raises it, first level by level and then from state
 * to state, against materials and conditions. The progress is held in a GodPetRecord kept with the
 * character, and god_tid and god_step on the pet mirror part of it, so both sides must change
 * together. Each raise runs in the same order: check, take the costs, work out the gains from the
 * old record, advance the record, then let applyGains update the pet and tell the client. The step
 * table, read through rowsOf and nextRow, supplies costs, conditions, level limits and attributes.
 */
#include "devserver/topics/godPet/GodPets.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "schema/god_pet_step.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/godPet.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

using namespace PetConst::GOD_PET_STATE;
using Rows = std::vector<const GodPetStepRow*>;

// Compared with the pet's star in onSelect; a pet below it cannot be bound.
constexpr int LEAST_QUALITY = 5;
/// The god pets' two sample pets: an orange one and a red one.
constexpr std::array KIT_PETS{105, 106};
// Given at level 1 to a kit pet until it has as many talents as this list is long.
constexpr std::array KIT_TALENTS{3101, 3102, 3103, 3104};
constexpr int KIT_REBIRTHS = 1;
constexpr std::int64_t KIT_MATERIALS = 2000;
constexpr int UPDATED_PET = 0;

std::vector<GodPetRecord>& godPetsOf(Character& character) {
    return character.kept<SC_GOD_PETS>().pets;
}

// The result points into the character's vector, so writing through it changes the kept record. It
// must not be held across an insertion into that vector, which may move the records.
Ptr<GodPetRecord> godPetOfPet(Character& character, const std::string& petId) {
    auto& records = godPetsOf(character);
    const auto found = std::ranges::find(records, petId, &GodPetRecord::pet_id);
    return found == records.end() ? nullptr : &*found;
}

// Collects pointers into the config table, in table order, which nextRow and maxLevel rely on. The
// loop has to go by reference, or the pointers would outlive the rows they point to.
Rows rowsOf(int godTid, int step) {
    Rows rows;
    for (const GodPetStepRow& row : ConfigManager::getGodPetSetp()) {
        if (row.id == godTid && row.step == step) rows.push_back(&row);
    }
    return rows;
}

// The highest step of the template, not the number of its rows. Zero means that the table does not
// know the template, which onSelect uses to turn down such an id.
int stepCount(int godTid) {
    int most = 0;
    for (const GodPetStepRow& row : ConfigManager::getGodPetSetp()) {
        if (row.id == godTid) most = std::max(most, row.step);
    }
    return most;
}

int maxLevel(int godTid) {
    // The levels are the rows of step 1, and the last one is taken as the highest, so the table
    // must list them in rising order.
    const Rows rows = rowsOf(godTid, 1);
    return rows.empty() ? 0 : rows.back()->lv;
}

/// The row whose costs and conditions the next advance takes; empty when none is due.
const GodPetStepRow* nextRow(const GodPetRecord& record) {
    if (record.step >= stepCount(record.god_tid)) return nullptr;
    const Rows rows = rowsOf(record.god_tid, record.step + 1);
    // A step with a single row has one price whatever the level. Since step_lv keeps its value
    // after the levels are done, indexing such a step with a leftover 10, say, would run past its
    // only row.
    if (rows.size() == 1) return rows.front();
    // With several rows the level reached is the index: at step_lv 3 the fourth row is due. Past
    // the last row there is none, and the callers refuse.
    const auto position = static_cast<std::size_t>(record.step_lv);
    return position < rows.size() ? rows.at(position) : nullptr;
}

const GodPetStepRow* levelRow(int godTid, int level) {
    for (const GodPetStepRow* row : rowsOf(godTid, 1)) {
        if (row->lv == level) return row;
    }
    return nullptr;
}

// Counts the skills of the talent type, whatever their level.
int talentCount(const PetRecord& pet) {
    return static_cast<int>(std::ranges::count(pet.skills, PetConst::PetSkillType::TalentSkill, &PetSkillEntry::type));
}

/// A condition of an advance that the pet has not met: the text that tells it, with the number it needs.
struct Unmet {
    int text;
    std::string needed;
};

std::optional<Unmet> unmetCondition(const PetRecord& pet, const std::vector<IntList>& conditions) {
    using namespace PetConst::GOD_PET_STEP_TYPE;
    for (const IntList& condition : conditions) {
        // A condition is a pair of kind and number needed. A shorter one is skipped, and a kind
        // not tested below counts as met.
        if (condition.values.size() < 2) continue;
        const int needed = condition.values.at(1);
        const int kind = condition.values.front();
        // The first unmet condition in table order is the one reported. With {con_reborn_lv, 1}
        // and a pet never reborn, the result is the rebirth text with "1".
        if (kind == con_reborn_lv && pet.reincarnation_count < needed)
            return Unmet{text::GodPetNeedRebirths, std::to_string(needed)};
        if (kind == con_skill_lv && talentCount(pet) < needed)
            return Unmet{text::GodPetNeedSkills, std::to_string(needed)};
    }
    return std::nullopt;
}

/// The god attribute of the template and its value in a state from the god form on.
std::optional<AttrEntry> godAttrAt(int godTid, int state) {
    using namespace AttributeConsts;
    const auto pet = ConfigManager::getPetCfg(godTid);
    // States before the god form have no god attribute.
    if (!pet || state < DemiGOdPet) return std::nullopt;
    if (state == DemiGOdPet) {
        // In the god form the attribute comes from the pet template, not from the step table:
        // suppression if the template has any god attack, otherwise defence.
        return pet->god_atk > 0 ? AttrEntry{.type = GOD_SUPPRESS, .value = pet->god_atk}
                                : AttrEntry{.type = GOD_DEFENSE, .value = pet->god_def};
    }
    // Later states take the first attribute of the step's first row. The value is the full amount
    // held in that state, not an increase over the one before.
    const Rows rows = rowsOf(godTid, state);
    if (rows.empty() || rows.front()->attr.empty()) return std::nullopt;
    return rows.front()->attr.front();
}

/// What the next level or advance adds to the pet's attributes.
std::vector<AttrEntry> nextGains(const GodPetRecord& record, const PetRecord& pet) {
    if (record.step == NorPet && record.step_lv < maxLevel(record.god_tid)) {
        // A level row holds what that level alone adds, so it is returned whole.
        const auto row = levelRow(record.god_tid, record.step_lv + 1);
        return row ? row->attr : std::vector<AttrEntry>();
    }
    const auto god = godAttrAt(record.god_tid, record.step + 1);
    if (!god) return {};
    // The state's value is a total, so what the pet has already is taken off: going from 200 to a
    // state worth 300 gains 100.
    return {{.type = god->type, .value = god->value - PetStore::attributeOf(pet, god->type)}};
}

/// The god form lifts the pet to its god's aptitude and intimacy, as the breakthrough's panel promises: the lowest
/// aptitude of the god's quality and the top of its intimacy bands. A pet above them keeps its own.
void takeGodForm(PetRecord& pet, int godTid) {
    // The two raises do not depend on each other: without an aptitude row for the colour, or
    // without intimacy bands, only that one is left out.
    const auto god = ConfigManager::getPetCfg(godTid);
    if (!god) return;
    if (const auto aptitudes = ConfigManager::getPetColorAptiCfg(god->color))
        pet.apti = std::max(pet.apti, aptitudes->apti_min);
    if (!god->intimacy_list.empty())
        pet.intimacy = std::max<std::int64_t>(pet.intimacy, god->intimacy_list.back().intimacy_max);
}

}  // namespace

std::vector<AttrEntry> GodPets::gainsOf(Character& character, const PetRecord& pet) {
    const auto record = godPetOfPet(character, pet.id);
    if (!record) return {};
    std::vector<AttrEntry> gains;
    // Past the normal state every level counts as done, so the sum runs to the template's highest
    // level.
    const int levels = record->step == NorPet ? record->step_lv : maxLevel(record->god_tid);
    for (int level = 1; level <= levels; ++level) {
        // Attributes are appended without merging. At level 3 the rows of levels 1, 2 and 3 are
        // all added, so a type can occur several times and the reader has to sum them.
        if (const auto row = levelRow(record->god_tid, level))
            gains.insert(gains.end(), row->attr.begin(), row->attr.end());
    }
    // Only the current state's god attribute is added, since its value already includes that of
    // earlier states.
    if (const auto god = godAttrAt(record->god_tid, record->step)) gains.push_back(*god);
    return gains;
}

GodPets::GodPets(Server& server) : Topic(server) {
    server.on(this, &GodPets::onSelect);
    server.on(this, &GodPets::onStep);
    server.on(this, &GodPets::onUpgrade);
    server.on(this, &GodPets::onPreview);
    Gm& gm = server.topic<Gm>();
    gm.add("美人", "神宠传承：橙、红美人各一位（满足条件）与神魄、神髓", "godkit",
           [this](Session& session, const Gm::Arguments&) { giveKit(session); });
    gm.addToAll("godkit");
}

void GodPets::onEntry(Session& session) {
    session.send(session.character->kept<SC_GOD_PETS>());
}

void GodPets::onResume(Session& session) {
    session.send(session.character->kept<SC_GOD_PETS>());
}

void GodPets::giveKit(Session& session) {
    Pets& pets = _server.topic<Pets>();
    for (const int tid : KIT_PETS) {
        // One of the kind that the player has already is made ready, so that `all` adds no second of the same name.
        auto& owned = PetStore::petsOf(session);
        // A pet bound to a god is passed over, because onSelect would refuse to bind it again.
        auto ready =
            std::ranges::find_if(owned, [tid](const PetRecord& pet) { return pet.tid == tid && pet.god_tid == 0; });
        if (ready == owned.end()) {
            if (!pets.grant(session, tid)) continue;
            // The list is fetched again because the grant may have moved its elements; the new pet
            // is expected at its end.
            ready = std::prev(PetStore::petsOf(session).end());
        }
        PetRecord& pet = *ready;
        pet.reincarnation_count = std::max(pet.reincarnation_count, KIT_REBIRTHS);
        for (const int talent : KIT_TALENTS) {
            // Stops at four talents of any id. A pet with two others gets 3101 and 3102 and no
            // more, while one that has 3101 already is not given it twice.
            if (talentCount(pet) >= static_cast<int>(KIT_TALENTS.size())) break;
            if (std::ranges::find(pet.skills, talent, &PetSkillEntry::id) == pet.skills.end())
                pet.skills.push_back({.id = talent, .type = PetConst::PetSkillType::TalentSkill, .level = 1});
        }
        session.send(SC_PET_INFO{UPDATED_PET, pet});
    }
    // Each item is collected once, however many rows ask for it, so that it is granted once and
    // not once per row.
    std::vector<int> materials;
    for (const GodPetStepRow& row : ConfigManager::getGodPetSetp()) {
        for (const IntList& cost : row.cost_materials) {
            if (!cost.values.empty() && std::ranges::find(materials, cost.values.front()) == materials.end())
                materials.push_back(cost.values.front());
        }
    }
    for (const int tid : materials) _server.topic<Bag>().give(session, tid, KIT_MATERIALS);
}

void GodPets::onSelect(Session& session, const CS_GOD_PET_SELECT& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::GodPetInherit, CS_GOD_PET_SELECT::ID)) return;
    constexpr int ID = CS_GOD_PET_SELECT::ID;
    Character& character = *session.character;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    // A template without steps, which includes an unknown id, could never be raised, so it is
    // refused before anything is bound.
    if (!pet || stepCount(request.god_tid) == 0 || pet->star < LEAST_QUALITY)
        return session.refuse(ID, text::SystemError);
    auto& records = godPetsOf(character);
    // The binding is one to one: a pet serves one god, and a god template takes one pet per
    // character.
    if (pet->god_tid != 0 || godPetOfPet(character, pet->id) ||
        std::ranges::find(records, request.god_tid, &GodPetRecord::god_tid) != records.end())
        return session.refuse(ID, text::GodPetAlreadyBound);
    // The reference is taken from the insertion itself, as earlier pointers to records may be void
    // once the vector has grown.
    const GodPetRecord& record = records.emplace_back(GodPetRecord{.pet_id = pet->id, .god_tid = request.god_tid});
    pet->god_tid = request.god_tid;
    session.send(SC_PET_INFO{UPDATED_PET, *pet});
    session.send(SC_UPDATE_GOD_PET{record});
}

void GodPets::onStep(Session& session, const CS_GOD_PET_STEP& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::GodPetInherit, CS_GOD_PET_STEP::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto record = pet ? godPetOfPet(*session.character, pet->id) : nullptr;
    constexpr int ID = CS_GOD_PET_STEP::ID;
    // Levels are raised in the normal state only; at the top level the way on is onUpgrade.
    if (!record || record->step != NorPet || record->step_lv >= maxLevel(record->god_tid))
        return session.refuse(ID, text::SystemError);
    const auto row = nextRow(*record);
    if (!row) return session.refuse(ID, text::SystemError);
    // Paying is the last thing that can fail, so a refused request costs nothing.
    if (!takeCosts(session, row->cost_materials)) return session.refuse(ID, text::NotEnoughMaterial);
    // Worked out before the level goes up; afterwards nextGains would read the row of the level
    // after it.
    const std::vector<AttrEntry> gains = nextGains(*record, *pet);
    ++record->step_lv;
    applyGains(session, *pet, *record, gains);
}

void GodPets::onUpgrade(Session& session, const CS_GOD_PET_UPGRADE& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::GodPetInherit, CS_GOD_PET_UPGRADE::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto record = pet ? godPetOfPet(*session.character, pet->id) : nullptr;
    constexpr int ID = CS_GOD_PET_UPGRADE::ID;
    // The state asked for must be exactly the next one, so a repeated request for a state already
    // reached is refused without a second payment. The first advance also needs all levels done.
    if (!record || request.state != record->step + 1 ||
        (record->step == NorPet && record->step_lv < maxLevel(record->god_tid)))
        return session.refuse(ID, text::SystemError);
    const auto row = nextRow(*record);
    if (!row) return session.refuse(ID, text::SystemError);
    if (const auto unmet = unmetCondition(*pet, row->con)) return session.refuse(ID, unmet->text, {unmet->needed});
    if (!takeCosts(session, row->cost_materials)) return session.refuse(ID, text::NotEnoughMaterial);
    // Read while the record still shows the old state, as nextGains looks one step ahead of it.
    const std::vector<AttrEntry> gains = nextGains(*record, *pet);
    record->step = request.state;
    // The pet carries its own copy of the state, which must follow the record.
    pet->god_step = request.state;
    // The god form changes the pet before applyGains recalculates its figures.
    if (record->step == DemiGOdPet) takeGodForm(*pet, record->god_tid);
    applyGains(session, *pet, *record, gains);
    // The god form may have raised aptitude and intimacy as well, so the client gets the whole
    // pet.
    if (record->step == DemiGOdPet) session.send(SC_PET_INFO{UPDATED_PET, *pet});
    session.send(SC_GOD_PET_UPGRADE{.pet_id = pet->id, .state = record->step});
}

void GodPets::onPreview(Session& session, const CS_PREVIEW_GOD_PET& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto record = pet ? godPetOfPet(*session.character, pet->id) : nullptr;
    if (!record) return;
    const std::int64_t fight = PetStore::attributeOf(*pet, AttributeConsts::PET_FIGHT);
    // Shows the present fight plus that of the coming gains. Neither the pet nor the record is
    // changed.
    session.send(SC_PREVIEW_GOD_PET{.pet_id = pet->id, .fight = fight + AttrFight::rounded(nextGains(*record, *pet))});
}

bool GodPets::takeCosts(Session& session, const std::vector<IntList>& costs) {
    Bag& bag = _server.topic<Bag>();
    // Everything is checked before anything is taken, so a shortage of the second item does not
    // cost the player the first. Entries without both an item and a number are skipped in both
    // passes.
    const bool held = std::ranges::all_of(costs, [&](const IntList& cost) {
        return cost.values.size() < 2 || bag.count(session, cost.values.at(0)) >= cost.values.at(1);
    });
    if (!held) return false;
    for (const IntList& cost : costs) {
        if (cost.values.size() >= 2) bag.take(session, cost.values.at(0), cost.values.at(1));
    }
    return true;
}

void GodPets::applyGains(Session& session, PetRecord& pet, const GodPetRecord& record,
                         const std::vector<AttrEntry>& gains) {
    using namespace AttributeConsts;
    // Attack, defence, life and the power come out of the pet's figures, which count what the god form has given;
    // the other attributes only the god form gives.
    std::vector<AttrUpdateEntry> values = PetStore::grownAttributes(session, pet);
    for (const AttrEntry& gain : gains) {
        // A type that the recalculated figures already contain is not added again, or its gain
        // would count twice. For the others the new total is sent, not the difference: 200 held
        // and 100 gained gives 300.
        if (std::ranges::find(values, gain.type, &AttrUpdateEntry::type) == values.end())
            values.push_back({gain.type, PetStore::attributeOf(pet, gain.type) + gain.value});
    }
    values.push_back({PET_GOD_STEP, record.step});
    _server.topic<PetStore>().updateAttrs(session, pet, values);
    // The player's strength is refreshed only after the pet has its new attributes.
    _server.topic<Players>().refreshStrength(session);
    session.send(SC_UPDATE_GOD_PET{record});
}

}  // namespace dev
