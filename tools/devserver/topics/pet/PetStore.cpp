#include "devserver/topics/pet/PetStore.h"

#include <algorithm>

#include "devserver/topics/pet/PetAwakening.h"
#include "devserver/topics/pet/PetRebirth.h"
#include "devserver/topics/pet/PetRefining.h"
#include "platform/base/Log.h"
#include "schema/pet_cfg.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

/// Each level adds this part of the template's values.
constexpr int LEVELS_TO_DOUBLE = 10;

}  // namespace

PetStore::PetStore(Server& server) : Topic(server) {
    server.on(this, &PetStore::onDepotAsked);
}

void PetStore::onDepotAsked(Session& session, const CS_PET_SKILL_WAREHOUSE& /*request*/) {
    session.send(session.character->kept<SC_PET_SKILL_WAREHOUSE>());
}

void PetStore::onEntry(Session& session) {
    session.send(session.character->kept<SC_PET_SKILL_WAREHOUSE>());
    session.send(session.character->kept<SC_PET_MEDAL_LIST>());
}

// A client that has reconnected has emptied its depot.
void PetStore::onResume(Session& session) {
    onEntry(session);
}

std::vector<PetRecord>& PetStore::petsOf(Character& character) {
    return character.kept<SC_PET_LIST>().pets;
}

Ptr<PetRecord> PetStore::ownPet(Session& session, const std::string& petId) {
    auto& pets = petsOf(session);
    const auto found = std::ranges::find(pets, petId, &PetRecord::id);
    if (found != pets.end()) return &*found;
    log_warn("{} names the pet {}, which is not theirs", session.character->id(), petId);
    return nullptr;
}

std::int64_t PetStore::attributeOf(const PetRecord& pet, int type) {
    const auto found = std::ranges::find(pet.attr_list, type, &AttrUpdateEntry::type);
    return found == pet.attr_list.end() ? 0 : found->value;
}

void PetStore::updateAttrs(Session& session, PetRecord& pet, const std::vector<AttrUpdateEntry>& values, int reason) {
    for (const AttrUpdateEntry& value : values) {
        const auto found = std::ranges::find(pet.attr_list, value.type, &AttrUpdateEntry::type);
        if (found == pet.attr_list.end()) {
            pet.attr_list.push_back(value);
        } else {
            found->value = value.value;
        }
    }
    session.send(SC_PET_UPDATE_ATTR{.pet_id = pet.id, .reason = reason, .attrs = values});
}

std::vector<AttrUpdateEntry> PetStore::grownAttributes(const PetRecord& pet) {
    using namespace AttributeConsts;
    const PetCfgRow& row = *ConfigManager::getPetCfg(pet.tid);
    const auto grown = [&](std::int64_t base) { return base + base * (pet.level - 1) / LEVELS_TO_DOUBLE; };
    std::int64_t fight = grown(row.combat.empty() ? 0 : row.combat.front());
    for (const ItemRecord& piece : pet.equip_list) fight += piece.fight;
    for (const ItemRecord& piece : pet.rein_equip_list) fight += piece.fight;
    fight += PetAwakening::awakenFight(pet) + PetRefining::refinedFight(pet);
    const auto refined = [&](int attribute) { return PetRefining::refinedValue(pet, attribute); };
    std::int64_t attack = grown(row.ack) + refined(UPDATE_ATTACK);
    std::int64_t defense = grown(row.def) + refined(UPDATE_DEFENSE);
    std::int64_t hp = grown(row.hp) + refined(UPDATE_MAX_HP);
    for (const AttrEntry& gain : PetRebirth::gainsOf(pet, attack, defense, hp)) {
        if (gain.type == UPDATE_ATTACK) attack += gain.value;
        if (gain.type == UPDATE_DEFENSE) defense += gain.value;
        if (gain.type == UPDATE_MAX_HP) hp += gain.value;
        fight += PetAwakening::powerOf(gain);
    }
    return {{UPDATE_ATTACK, attack},
            {UPDATE_DEFENSE, defense},
            {UPDATE_MAX_HP, hp},
            {PET_TURNFIGHT, fight},
            {PET_FIGHT, fight}};
}

std::vector<DepotSkillRecord>& PetStore::depotOf(Character& character) {
    return character.kept<SC_PET_SKILL_WAREHOUSE>().skills;
}

int PetStore::depotCount(Session& session, int xinfaId, int level) {
    for (const DepotSkillRecord& record : depotOf(*session.character)) {
        if (record.id == xinfaId && record.level == level) return record.num;
    }
    return 0;
}

int PetStore::depotSize(Session& session) {
    int size = 0;
    for (const DepotSkillRecord& record : depotOf(*session.character)) size += record.num;
    return size;
}

bool PetStore::changeDepot(Session& session, int xinfaId, int level, int count) {
    const int held = depotCount(session, xinfaId, level);
    if (count == 0 || held + count < 0) return false;
    auto& depot = depotOf(*session.character);
    std::erase_if(depot, [&](const DepotSkillRecord& record) { return record.id == xinfaId && record.level == level; });
    const DepotSkillRecord changed{.id = xinfaId, .level = level, .num = held + count};
    if (changed.num > 0) depot.push_back(changed);
    session.send(SC_UPDATE_PET_SKILL_WAREHOUSE{{changed}});
    return true;
}

std::vector<MedalRecord>& PetStore::medalsOf(Character& character) {
    return character.kept<SC_PET_MEDAL_LIST>().medals;
}

Ptr<MedalRecord> PetStore::findMedal(Session& session, int medalId) {
    auto& medals = medalsOf(*session.character);
    const auto found = std::ranges::find(medals, medalId, &MedalRecord::medal_id);
    return found == medals.end() ? nullptr : &*found;
}

}  // namespace dev
