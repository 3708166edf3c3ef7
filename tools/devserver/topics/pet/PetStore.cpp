/*
 * Gives access to a character's pets, xinfa depot and medals, and works out each pet's attributes
 * and power. grownAttributes builds the figures from the template, the pet's own progress and the
 * gains that characterGains gathers from other topics; updateAttrs writes them to the pet and
 * tells the client. refreshGiven runs both over all pets when something they share has changed.
 * lackOfRoomFor has to be asked before handBackBelongings, which does not check for room itself.
 * Pets, depot and medals are kept in the form of the messages that carry them.
 */
#include "devserver/topics/pet/PetStore.h"

#include <algorithm>
#include <ranges>

#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/godPet/GodPets.h"
#include "devserver/topics/pet/PetAwakening.h"
#include "devserver/topics/pet/PetFormations.h"
#include "devserver/topics/pet/PetGains.h"
#include "devserver/topics/pet/PetMedalPlaces.h"
#include "devserver/topics/pet/PetRebirth.h"
#include "devserver/topics/pet/PetRefining.h"
#include "devserver/topics/pet/PetSavvy.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/pet/SpellArrays.h"
#include "devserver/topics/pet/StarPulse.h"
#include "devserver/topics/petDungeon/Dreamland.h"
#include "devserver/topics/session/Players.h"
#include "params/pet_control.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill_des.h"
#include "texts/common.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

/// What each level adds for each point of aptitude, as the companion card's growth texts tell it.
constexpr double ATTACK_PER_APTITUDE = 1;
// With an aptitude of 100 at level 11, ten levels count: attack grows by 1000, defense by 500 and
// life by 20000.
constexpr double DEFENSE_PER_APTITUDE = 0.5;
constexpr double LIFE_PER_APTITUDE = 20;
/// A skill's attribute rows are keyed by its battle skill and its level.
constexpr int SKILL_ATTR_LEVELS = 1000;
/// What the record of the fighting pet keeps of its figures.
constexpr int FIGHTER_RECORD_ATTRS[] = {AttributeConsts::PET_FIGHT,     AttributeConsts::PET_LEVEL,
                                        AttributeConsts::PET_MODEL,     AttributeConsts::PET_REINCARNATION_COUNT,
                                        AttributeConsts::PET_AWAKEN_LV, AttributeConsts::PET_GOD_STEP};

bool isTalent(const PetSkillEntry& skill) {
    return skill.type == PetConst::PetSkillType::TalentSkill;
}

// Both learnt types count as xinfa, the kind that handBackBelongings returns to the depot and
// lackOfRoomFor reckons room for.
bool isXinfa(const PetSkillEntry& skill) {
    return skill.type == PetConst::PetSkillType::LearnSkill || skill.type == PetConst::PetSkillType::RebirthLearnSkill;
}

/// What the pet's skills of a kind are worth at the levels they have reached, as their descriptions give it.
std::int64_t skillsFight(const PetRecord& pet, bool (*isOfKind)(const PetSkillEntry&)) {
    std::int64_t fight = 0;
    for (const PetSkillEntry& skill : pet.skills | std::views::filter(isOfKind)) {
        const auto row = conf(table::skill_des).find(skill.id);
        if (!row) continue;
        // The level has to match exactly. A skill without an entry for its level adds nothing,
        // rather than the worth of a lower one.
        const auto level = std::ranges::find(row->index, skill.level, &SkillDesLevel::level);
        if (level != row->index.end()) fight += level->fight;
    }
    return fight;
}

/// The gains of one kind that the pet's talents give at the levels they have reached.
std::vector<AttrEntry> talentGains(const PetRecord& pet, std::vector<AttrEntry> PetSkillAttrRow::* kind) {
    // The member pointer picks the column, so the gains for the player and those for battle share
    // one search. Gains of the same attribute from several talents stay separate entries.
    std::vector<AttrEntry> gains;
    for (const PetSkillEntry& skill : pet.skills | std::views::filter(isTalent)) {
        const auto mapping = conf(table::pet_skill_mapping_cfg).find(skill.id);
        if (!mapping) continue;
        // Battle skill 3101 at level 5 has the key 3101 * 1000 + 5 = 3101005. Levels must stay
        // below 1000, or they would run into the next skill's rows.
        const auto row = conf(table::pet_skill_attr).find(mapping->battle_skill * SKILL_ATTR_LEVELS + skill.level);
        if (!row) continue;
        const std::vector<AttrEntry>& ofLevel = (*row).*kind;
        gains.insert(gains.end(), ofLevel.begin(), ofLevel.end());
    }
    return gains;
}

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

// The pointer leads into the pet list and holds only until that list gains or loses a pet. Callers
// have to handle null, since the id may name no pet of this character.
Ptr<PetRecord> PetStore::ownPet(Session& session, const std::string& petId) {
    auto& pets = petsOf(session);
    const auto found = std::ranges::find(pets, petId, &PetRecord::id);
    if (found != pets.end()) return &*found;
    log_warn("{} names the pet {}, which is not theirs", session.character->id(), petId);
    return nullptr;
}

// An absent type reads as 0, so it can't be told from a stored 0.
std::int64_t PetStore::valueOf(const std::vector<AttrUpdateEntry>& values, int type) {
    const auto found = std::ranges::find(values, type, &AttrUpdateEntry::type);
    return found == values.end() ? 0 : found->value;
}

// The values replace the old ones and are not added to them; a type that the pet lacks is
// appended. The client gets just the values passed in, not the whole list.
void PetStore::updateAttrs(Session& session, PetRecord& pet, const std::vector<AttrUpdateEntry>& values, int reason) {
    // Read before the loop overwrites the list, or the comparison at the end would find no change
    // of life.
    const std::int64_t lifeBefore = attributeOf(pet, AttributeConsts::UPDATE_MAX_HP);
    for (const AttrUpdateEntry& value : values) {
        const auto found = std::ranges::find(pet.attr_list, value.type, &AttrUpdateEntry::type);
        if (found == pet.attr_list.end()) {
            pet.attr_list.push_back(value);
        } else {
            found->value = value.value;
        }
    }
    session.send(SC_PET_UPDATE_ATTR{.pet_id = pet.id, .reason = reason, .attrs = values});
    if (pet.state != PetConst::PetState::Fight) return;
    // The fighting pet's record, which the HUD's pet plate shows, follows what it keeps of these.
    std::vector<AttrUpdateEntry> ofFighter;
    std::ranges::copy_if(values, std::back_inserter(ofFighter), [](const AttrUpdateEntry& value) {
        return std::ranges::find(FIGHTER_RECORD_ATTRS, value.type) != std::end(FIGHTER_RECORD_ATTRS);
    });
    // Left out when none of the values belongs to the fighter's record, as the message would be
    // empty.
    if (!ofFighter.empty()) session.send(SC_PET_UPDATEATTR{ofFighter});
    // Its life comes only with the whole record, which also shows the pet again on the field at its new figures.
    if (attributeOf(pet, AttributeConsts::UPDATE_MAX_HP) != lifeBefore) _server.topic<Pets>().showFighter(session);
}

// A pet grows from its template's values by its aptitude at every level past the first, and its power with them.
std::vector<AttrUpdateEntry> PetStore::grownAttributes(const PetRecord& pet, const std::vector<AttrEntry>& given) {
    using namespace AttributeConsts;
    // Callers must pass a pet whose tid has a template row.
    const PetCfgRow& row = *ConfigManager::getPetCfg(pet.tid);
    const auto growth = [&](double perAptitude) {
        // The first level brings no growth, and the max keeps a level of 0 from making the pet
        // weaker than its template.
        return toInt<std::int64_t>(perAptitude * pet.apti * std::max(pet.level - 1, 0));
    };
    const AttrEntry grownAttack{UPDATE_ATTACK, growth(ATTACK_PER_APTITUDE)};
    const AttrEntry grownDefense{UPDATE_DEFENSE, growth(DEFENSE_PER_APTITUDE)};
    const AttrEntry grownHp{UPDATE_MAX_HP, growth(LIFE_PER_APTITUDE)};
    // From here on fight gathers the power of each source once: growth is converted by powerOf,
    // while worn pieces bring a fight of their own.
    std::int64_t fight = row.combat.empty() ? 0 : row.combat.front();
    for (const AttrEntry& grown : {grownAttack, grownDefense, grownHp}) fight += PetAwakening::powerOf(grown);
    for (const ItemRecord& piece : pet.equip_list) fight += piece.fight;
    for (const ItemRecord& piece : pet.rein_equip_list) fight += piece.fight;
    const std::int64_t xinfaFight = skillsFight(pet, isXinfa);
    // Refining adds its power here. The refined values that join the figures below are therefore
    // not put through powerOf, which would count them twice.
    fight += PetAwakening::awakenFight(pet) + PetRefining::refinedFight(pet) + skillsFight(pet, isTalent) + xinfaFight;
    const auto refined = [&](int attribute) { return PetRefining::refinedValue(pet, attribute); };
    std::int64_t attack = row.ack + grownAttack.value + refined(UPDATE_ATTACK);
    std::int64_t defense = row.def + grownDefense.value + refined(UPDATE_DEFENSE);
    std::int64_t hp = row.hp + grownHp.value + refined(UPDATE_MAX_HP);
    // Gains of other attributes pass through without effect on the three figures.
    const auto addToFigures = [&](const AttrEntry& gain) {
        if (gain.type == UPDATE_ATTACK) attack += gain.value;
        if (gain.type == UPDATE_DEFENSE) defense += gain.value;
        if (gain.type == UPDATE_MAX_HP) hp += gain.value;
    };
    // The call runs once, before the loop changes the figures, so rebirth builds on template,
    // growth and refining alone. Placed after awakening or the spell array it would start from a
    // different base.
    for (const AttrEntry& gain : PetRebirth::gainsOf(pet, attack, defense, hp)) {
        addToFigures(gain);
        fight += PetAwakening::powerOf(gain);
    }
    // Awakening's figures count with the power that awakening gives, which is in the sum already.
    for (const AttrEntry& gain : pet.awaken_attr) addToFigures(gain);
    // The spell array's state counts with its power as the array's window works it out.
    const std::vector<AttrEntry> arrayGains = SpellArrays::gainsOf(pet);
    for (const AttrEntry& gain : arrayGains) addToFigures(gain);
    fight += AttrFight::roundedUp(arrayGains);
    // Copied so that the rebirth aptitude can join the given gains and be settled together with
    // them.
    std::vector<AttrEntry> gains = given;
    gains.push_back(PetRebirth::aptitudeOf(pet));
    // Has to come after the other sources, since settle starts from the three figures summed so
    // far. The power it finds is added to the total.
    const PetGains::Settled settled = PetGains::settle({attack, defense, hp}, gains);
    fight += settled.fight;
    // The same total goes out under two types. PET_SKILLFIGHT carries the share of the xinfa,
    // which is in the total already and must not be added to it again.
    std::vector<AttrUpdateEntry> figures{{UPDATE_ATTACK, settled.figures.attack},
                                         {UPDATE_DEFENSE, settled.figures.defense},
                                         {UPDATE_MAX_HP, settled.figures.hp},
                                         {PET_TURNFIGHT, fight},
                                         {PET_FIGHT, fight},
                                         {PET_SKILLFIGHT, xinfaFight}};
    figures.insert(figures.end(), settled.own.begin(), settled.own.end());
    return figures;
}

std::vector<AttrUpdateEntry> PetStore::grownAttributes(Session& session, const PetRecord& pet) {
    return grownAttributes(pet, characterGains(*session.character, pet));
}

// Gathers the gains that hang on the character as well as on the pet. When one of these sources
// changes, the pets keep their old figures until they are grown again, which is why PetSavvy calls
// refreshGiven after a level up.
std::vector<AttrEntry> PetStore::characterGains(Character& character, const PetRecord& pet) {
    std::vector<AttrEntry> gains = GodPets::gainsOf(character, pet);
    std::ranges::copy(PetAwakening::targetGainsOf(character, pet), std::back_inserter(gains));
    std::ranges::copy(StarPulse::gainsOf(character, pet), std::back_inserter(gains));
    std::ranges::copy(PetMedalPlaces::gainsOf(character, pet), std::back_inserter(gains));
    std::ranges::copy(PetSavvy::gainsOf(character, pet), std::back_inserter(gains));
    return gains;
}

void PetStore::refreshGiven(Session& session) {
    // Settled ahead of the loop, because characterGains asks PetAwakening for the target's gains.
    _server.topic<PetAwakening>().settleTarget(session);
    for (PetRecord& pet : petsOf(session)) {
        const auto grown = grownAttributes(session, pet);
        // A pet whose figures are all as before is skipped, which spares the client a message. The
        // player's strength is refreshed below in either case.
        const bool changed = std::ranges::any_of(
            grown, [&](const AttrUpdateEntry& value) { return attributeOf(pet, value.type) != value.value; });
        if (changed) updateAttrs(session, pet, grown);
    }
    _server.topic<Players>().refreshStrength(session);
}

// Worn pieces go to the bag, and one copy of each xinfa goes to the depot at the level it has
// reached. The pet's own lists stay as they are, so a second call would hand everything back
// again.
void PetStore::handBackBelongings(Session& session, const PetRecord& pet) {
    Bag& bag = _server.topic<Bag>();
    for (const auto* worn : {&pet.equip_list, &pet.rein_equip_list, &pet.awaken_equip_list}) {
        for (const ItemRecord& piece : *worn) bag.put(session, piece);
    }
    for (const PetSkillEntry& skill : pet.skills | std::views::filter(isXinfa))
        changeDepot(session, skill.id, skill.level, 1);
    _server.topic<PetFormations>().removePet(session, pet.id);
    _server.topic<Dreamland>().removePet(session, pet.id);
}

std::vector<RewardRecord> PetStore::wornPiecesOf(const PetRecord& pet) {
    std::vector<RewardRecord> pieces;
    for (const auto* worn : {&pet.equip_list, &pet.rein_equip_list, &pet.awaken_equip_list}) {
        // A piece recorded with a count of 0 still goes down as one.
        for (const ItemRecord& piece : *worn)
            pieces.push_back({.tid = piece.tid, .num = std::max<std::int64_t>(piece.count, 1), .bind = piece.is_bind});
    }
    return pieces;
}

std::optional<int> PetStore::lackOfRoomFor(Session& session, const PetRecord& pet) {
    const auto freeCells = Bag::CAPACITY - countOf(Bag::items(*session.character));
    // Reckons one free cell for each worn piece. The bag is looked at before the depot, and the
    // text of the first lack found is returned; nullopt means that both have room.
    if (freeCells < countOf(wornPiecesOf(pet))) return text::BagTooFullForPetEquipment;
    const auto xinfa = std::ranges::count_if(pet.skills, isXinfa);
    // Filling the depot exactly is allowed: with a size of 100 and 3 xinfa to return, 97 held
    // copies pass and 98 do not.
    if (depotSize(session) + xinfa > ConfigManager::getSystemParam(param::XinfaDepotSize))
        return text::DepotTooFullForXinfa;
    return std::nullopt;
}

std::vector<AttrEntry> PetStore::talentGainsToPlayer(const PetRecord& pet) {
    return talentGains(pet, &PetSkillAttrRow::add_to_player_attr);
}

std::vector<AttrEntry> PetStore::talentGainsInBattle(const PetRecord& pet) {
    return talentGains(pet, &PetSkillAttrRow::add_to_battle_pet_attr);
}

std::vector<DepotSkillRecord>& PetStore::depotOf(Character& character) {
    return character.kept<SC_PET_SKILL_WAREHOUSE>().skills;
}

// The same xinfa at two levels makes two separate entries, so both id and level have to match.
int PetStore::depotCount(Session& session, int xinfaId, int level) {
    for (const DepotSkillRecord& record : depotOf(*session.character)) {
        if (record.id == xinfaId && record.level == level) return record.num;
    }
    return 0;
}

// Sums copies and not entries: three copies of one xinfa take up three places.
int PetStore::depotSize(Session& session) {
    int size = 0;
    for (const DepotSkillRecord& record : depotOf(*session.character)) size += record.num;
    return size;
}

// A positive count adds copies and a negative one takes them. With 2 held, -2 removes the entry,
// while -3 would leave less than none and returns false with nothing changed or sent.
bool PetStore::changeDepot(Session& session, int xinfaId, int level, int count) {
    const int held = depotCount(session, xinfaId, level);
    if (count == 0 || held + count < 0) return false;
    auto& depot = depotOf(*session.character);
    // Dropping the old entry and adding a new one keeps a single entry for an xinfa and level; a
    // changed entry moves to the end of the depot.
    std::erase_if(depot, [&](const DepotSkillRecord& record) { return record.id == xinfaId && record.level == level; });
    const DepotSkillRecord changed{.id = xinfaId, .level = level, .num = held + count};
    if (changed.num > 0) depot.push_back(changed);
    // Sent even when num is 0, so that the client learns that no copies are left.
    session.send(SC_UPDATE_PET_SKILL_WAREHOUSE{{changed}});
    return true;
}

std::vector<MedalRecord>& PetStore::medalsOf(Character& character) {
    return character.kept<SC_PET_MEDAL_LIST>().medals;
}

// Null when the character has no such medal. Otherwise the pointer leads into the kept list and
// holds only until medals are added or removed.
Ptr<MedalRecord> PetStore::findMedal(Session& session, int medalId) {
    auto& medals = medalsOf(*session.character);
    const auto found = std::ranges::find(medals, medalId, &MedalRecord::medal_id);
    return found == medals.end() ? nullptr : &*found;
}

}  // namespace dev
