/*
 * Hands out pets, keeps the manual of collected kinds and decides which pet fights beside its
 * master. Cards, manual claims and GM commands all give pets through grant, which builds the
 * record, tells the client, enters the kind in the manual and announces the gain. Changes of
 * fighter go through sendOut, which frees the earlier pet before it marks the new one. showFighter
 * then finds the fighter by its state and shows it to the world and to its master.
 */
#include "devserver/topics/pet/Pets.h"

#include <algorithm>

#include "devserver/server/Draws.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetFormations.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petDungeon/PetDungeons.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/task.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

// Marks the record in SC_PET_INFO as a pet just gained.
constexpr int NEW_PET = 1;
/// Ten companions of all six qualities, each of its own kind.
constexpr std::array SAMPLE_ROSTER{101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
/// A band's rate is a share of 1; the draw weighs it in thousandths.
constexpr double RATE_WEIGHT = 1000;
/// The manual's tab of the companions that the story hands out.
constexpr int MAIN_STORY_TAB = 1;
/// A pet of quality 4 and above passes more of its attributes to the player while it fights, in hundredths.
constexpr std::array<std::int64_t, 7> FIGHT_RATE_BY_QUALITY{0, 0, 0, 0, 500, 1000, 1500};

std::vector<PetRecord>& petsOf(Session& session) {
    return PetStore::petsOf(session);
}

// Finds the first pet whose given field equals the value. The result points into the roster, so
// adding or removing a pet may leave it dangling.
template <class Field, class Value>
Ptr<PetRecord> findPet(Session& session, Field field, const Value& value) {
    const auto found = std::ranges::find(petsOf(session), value, field);
    return found == petsOf(session).end() ? nullptr : &*found;
}

// The Fight state is the only mark of the pet that is out; there is no separate record of it to
// keep in step.
Ptr<PetRecord> fighterOf(Session& session) {
    return findPet(session, &PetRecord::state, PetConst::PetState::Fight);
}

void growPet(PetRecord& pet, int level) {
    using namespace AttributeConsts;
    // The template must exist in pet_cfg, since the row is used without a check.
    const PetCfgRow& row = *ConfigManager::getPetCfg(pet.tid);
    pet.level = level;
    // Replaces the whole list, so the base values and the fight rate have to be added after it.
    pet.attr_list = PetStore::grownAttributes(pet);
    pet.attr_list.insert(pet.attr_list.end(),
                         {{PET_BASE_ATTACK, row.ack}, {PET_BASE_DEFSENCE, row.def}, {PET_BASE_HP, row.hp}});
    // The rate goes by the template's colour, not the pet's star. The clamp keeps the index within
    // the seven entries: colour 5 gives 1000, and a colour of 9 would count as 6 and give 1500.
    const std::int64_t rate = FIGHT_RATE_BY_QUALITY.at(std::clamp(row.color, 0, 6));
    if (rate > 0) pet.attr_list.push_back({FIGHT_PET_ATTR_RATE_2, rate});
}

// Sets the state and tells the client in one step, so the two stay alike.
void setPetState(Session& session, PetRecord& pet, int state) {
    pet.state = state;
    session.send(SC_PET_UPDATE_ATTR{.pet_id = pet.id, .attrs = {{AttributeConsts::PET_STATE, state}}});
}

/// A new pet's intimacy: one of its kind's bands drawn by their rates, then a value within it; 0 for a kind of none.
int drawIntimacy(Random& random, const PetCfgRow& row) {
    std::vector<int> weights;
    // A rate of 0.25 weighs 250. The weights keep the order of the bands, so the drawn position
    // names the same band in intimacy_list.
    for (const PetIntimacyBand& band : row.intimacy_list) weights.push_back(toInt<int>(band.rate * RATE_WEIGHT));
    const auto drawn = drawByWeight(random, weights);
    if (!drawn) return 0;
    const PetIntimacyBand& band = nth(row.intimacy_list, *drawn);
    return random.between(band.intimacy_min, band.intimacy_max);
}

}  // namespace

Pets::Pets(Server& server) : Topic(server) {
    server.on(this, &Pets::onSendOut);
    server.on(this, &Pets::onCallBack);
    server.on(this, &Pets::onFetch);
    server.topic<Bag>().used.connect({this, &Pets::onItemUsed});

    Gm& gm = server.topic<Gm>();
    gm.add("美人", "获得美人", "pet 101", [this](Session& session, const Gm::Arguments& arguments) {
        // grant returns false both for an unknown template and for a full roster, so the message
        // names both.
        if (!grant(session, arguments.get(0, 0))) _server.topic<Gm>().refuse("没有这种美人，或美人已满");
    });
    gm.add("美人", "第几位出战（0为休息）", "petout 1", [this](Session& session, const Gm::Arguments& arguments) {
        const int position = arguments.get(0, 1);
        // Positions count from 1. Position 0 finds no pet, and the null passed on makes sendOut
        // only call back the fighter.
        const auto pet = findNth(petsOf(session), position);
        if (position != 0 && !pet) return _server.topic<Gm>().refuse("没有这一位美人");
        sendOut(session, pet);
    });
    gm.add("美人", "十位各种品质的美人，每种一位", "pets", [this](Session& session, const Gm::Arguments&) {
        // One of each kind: those the character holds already are not given twice.
        for (const int tid : SAMPLE_ROSTER) {
            // The check belongs here because grant itself gives a second pet of the same kind
            // without objection.
            if (!owns(*session.character, tid)) grant(session, tid);
        }
        // The line-ups take the strongest, which would otherwise hold those that came first, the story's among them.
        _server.topic<PetFormations>().lineUpStrongest(session);
    });
    gm.addToAll("pet 103");
    gm.addToAll("pets");
}

void Pets::onEntry(Session& session) {
    sendLists(session);
    showFighter(session);
}

// A client that has reconnected has emptied its display order and its manual.
void Pets::onResume(Session& session) {
    sendLists(session);
}

// The kept state of the roster and of the manual is the message itself, so both go out whole, as
// stored.
void Pets::sendLists(Session& session) {
    session.send(session.character->kept<SC_PET_LIST>());
    session.send(session.character->kept<SC_PET_PIC_LIST>());
}

bool Pets::collect(Session& session, int tid) {
    const auto row = ConfigManager::getPetCfg(tid);
    if (!row) return false;
    auto& pics = session.character->kept<SC_PET_PIC_LIST>().pics;
    // Each kind is entered once. The false for a repeat is also how grant learns that a pet is not
    // the first of its kind.
    if (std::ranges::find(pics, row->id, &PetPicRecord::tid) != pics.end()) return false;
    // Once the talent book has opened, the kind's talent waits there to be activated; before, it works at once.
    const bool waits = Progress::isOpen(*session.character, FuncId::TalentBook);
    pics.push_back({.tid = row->id, .gift = {.id = row->pic_gift, .lv = 1, .is_active = waits ? 0 : 1}});
    session.send(SC_ADD_PET_PIC{pics.back()});
    return true;
}

bool Pets::grant(Session& session, int tid) {
    const auto row = ConfigManager::getPetCfg(tid);
    // Both conditions are checked before anything is made, so a refused grant uses up no pet
    // number and sends nothing.
    if (!row || isRosterFull(session)) return false;
    PetRecord& pet = petsOf(session).emplace_back(makePet(*session.character, *row));
    // The client learns of the pet itself before the manual entry, the card message and the
    // sending out that refer to it.
    session.send(SC_PET_INFO{NEW_PET, pet});
    const bool isFirstOfItsKind = collect(session, tid);
    session.send(
        SC_PET_CARD_USE{.tid = tid, .pet_id = pet.id, .first = isFirstOfItsKind ? 1 : 0, .intimacy = pet.intimacy});
    // Goes by the size of the roster, so a pet gained after the roster has emptied goes out at
    // once too.
    if (petsOf(session).size() == 1) sendOut(session, &pet);
    // Comes after the last use of the pet reference, which a listener that adds another pet could
    // leave dangling.
    petGained.emit(session, tid);
    return true;
}

bool Pets::isRosterFull(Session& session) {
    return countOf(petsOf(session)) >= PetConst::PetFullNumber;
}

void Pets::grow(PetRecord& pet, int level) {
    growPet(pet, level);
}

// Looks at the roster, not the manual: a kind once collected whose pet has since gone is not
// owned.
bool Pets::owns(Character& character, int tid) {
    const auto& pets = character.kept<SC_PET_LIST>().pets;
    return std::ranges::find(pets, tid, &PetRecord::tid) != pets.end();
}

PetRecord Pets::makePet(Character& character, const PetCfgRow& row) {
    // Every quality that a template uses needs its aptitude row, since the result is used without
    // a check.
    const PetColorAptiRow& aptitudes = *ConfigManager::getPetColorAptiCfg(row.color);
    // The id is the character's id followed by a counter of at least six digits: character 12 with
    // the counter raised to 3 gives 12000003. The counter is separate from the roster's size, so a
    // pet that leaves does not free its number.
    PetRecord pet{.id = fmt::format("{}{:06}", character.id(), ++character.number("pets")),
                  .tid = row.id,
                  .name = row.name,
                  .star = row.color,
                  .state = PetConst::PetState::Free,
                  .apti = _server.random().between(aptitudes.apti_min, aptitudes.apti_max),
                  .dress = row.dress,
                  .intimacy = drawIntimacy(_server.random(), row),
                  .fate_attr = row.thattributes};
    // These are entered as TalentSkill and without a position, which keeps them apart from the
    // xinfa in the same list.
    for (const int skill : row.self_skill)
        pet.skills.push_back({.id = skill, .type = PetConst::PetSkillType::TalentSkill, .level = 1});
    pet.spell_array_info = {.id = 1, .step = 1, .level = 0};
    // Comes last so that the attributes are worked out from the filled record, at the character's
    // present level.
    growPet(pet, baseData(character).level);
    return pet;
}

void Pets::onSendOut(Session& session, const CS_PET_BATTLE& request) {
    if (const auto pet = findPet(session, &PetRecord::id, request.pet_id)) sendOut(session, pet);
}

void Pets::onCallBack(Session& session, const CS_PET_BATTLE_BREAK& request) {
    const auto fighter = fighterOf(session);
    // An id other than the fighter's is ignored, so a late request cannot call back a pet sent out
    // since.
    if (fighter && fighter->id == request.pet_id) sendOut(session, nullptr);
}

void Pets::onFetch(Session& session, const CS_FETCH_PET& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Tujian, CS_FETCH_PET::ID)) return;
    if (const auto reason = fetchRefusal(session, request.tid)) return session.refuse(CS_FETCH_PET::ID, *reason);
    // The result needs no check: fetchRefusal has already ruled out an unknown template and a full
    // roster.
    grant(session, request.tid);
}

// The order decides which reason the player sees: a collected kind is Claimed whatever its
// condition, and a full roster is named only when the kind could otherwise be had. As grant enters
// the kind in the manual, it can be fetched once at most.
std::optional<int> Pets::fetchRefusal(Session& session, int tid) {
    const auto row = ConfigManager::getPetCfg(tid);
    if (!row) return text::AwardNotReached;
    const auto& pics = session.character->kept<SC_PET_PIC_LIST>().pics;
    if (std::ranges::find(pics, tid, &PetPicRecord::tid) != pics.end()) return text::Claimed;
    if (!isUnlocked(*session.character, *row) || isGivenElsewhere(*row)) return text::AwardNotReached;
    if (isRosterFull(session)) return text::TooManyPetsAsk;
    return std::nullopt;
}

bool Pets::isUnlocked(Character& character, const PetCfgRow& row) {
    // Level and stage are met on reaching the value, while a task has to be passed. A condition of
    // another type is never met.
    switch (row.map_condition) {
        case PetConst::PetManualTaskType::Task: {
            // Past the story's last chapter every kind of the story is there to be had.
            const int task = Tasks::mainTaskOf(character);
            // With a map_value of 20, task 20 is still in hand and does not count; task 21 does.
            return !conf(table::chapter).find(task) || task > row.map_value;
        }
        case PetConst::PetManualTaskType::Level: return baseData(character).level >= row.map_value;
        case PetConst::PetManualTaskType::Challenge: return PetDungeons::topStageOf(character) >= row.map_value;
        default: return false;
    }
}

bool Pets::isGivenElsewhere(const PetCfgRow& row) {
    // Only kinds of the story's tab can be held back; for the rest the gift table is not
    // consulted.
    if (row.show_type != MAIN_STORY_TAB) return false;
    const auto& gifts = ConfigManager::getPetGiveCfg();
    return std::ranges::any_of(gifts,
                               [&row](const PetGiveRow& gift) { return gift.tid == row.id && gift.is_pic_give == 0; });
}

void Pets::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    // A card's first parameter is the template to grant, so the list must not be empty.
    if (item.type != BagDefine::ItemType::GirlCard || item.effect_param.empty()) return;
    while (count > 0 && grant(session, item.effect_param.front())) --count;
    // Cards are used one by one until a grant fails: five cards with room for three pets leave a
    // count of 2 to hand back.
    if (count == 0) return;
    _server.topic<Bag>().handBack(session, item.id, count);
    // The message is for a full roster alone; cards of an unknown template go back without one.
    if (isRosterFull(session)) session.refuse(CS_USE_BY_TID::ID, text::TooManyPetsAsk);
}

Ptr<PetRecord> Pets::fighting(Session& session) {
    return fighterOf(session);
}

void Pets::sendOut(Session& session, Ptr<PetRecord> pet) {
    // The earlier pet is freed first, so that two never fight at once. If the same pet is sent out
    // again, it turns Free and then Fight, and the client hears of both.
    if (const auto earlier = fighterOf(session)) setPetState(session, *earlier, PetConst::PetState::Free);
    // A fitted pet leaves its slot to fight.
    if (pet) _server.topic<PetFitting>().unfit(session, *pet);
    if (pet) setPetState(session, *pet, PetConst::PetState::Fight);
    PetFitting::tellSkillCount(session);
    _server.topic<PetStore>().refreshGiven(session);
    // Has to follow the state changes, because showFighter looks for the fighter by its state.
    showFighter(session);
}

void Pets::showFighter(Session& session) {
    World& world = _server.topic<World>();
    const auto pet = fighterOf(session);
    if (!pet) {
        // Takes the pet off the world, and the id "0" tells the client that none is out.
        world.setPet(session, std::nullopt);
        return session.send(SC_PET_MAIN_PET_INFO{{.id = "0"}});
    }
    const PlayerBaseData& master = baseData(session);
    const auto actor = world.actorOf(session);
    // The actor's place is the current one; the position in the base data stands in while the
    // character has no actor.
    const MapPoint place = actor ? actor->point() : MapPoint{master.pos_x, master.pos_y};
    // The pet is shown with full health, as its maximum serves for both hp and max_hp.
    const std::int64_t hp = PetStore::attributeOf(*pet, AttributeConsts::UPDATE_MAX_HP);
    const std::int64_t fight = PetStore::attributeOf(*pet, AttributeConsts::PET_FIGHT);
    world.setPet(session, MapPetRecord{.id = pet->id,
                                       .speed = master.speed,
                                       .hp = hp,
                                       .max_hp = hp,
                                       .pet_tid = pet->tid,
                                       .pet_name = pet->name,
                                       .level = pet->level,
                                       .fight = fight,
                                       .color = pet->star,
                                       .dress = pet->dress});
    // The master gets the same figures as the world, and also the place and the normal skill of
    // the pet's template.
    session.send(
        SC_PET_MAIN_PET_INFO{{.id = pet->id,
                              .pet_tid = pet->tid,
                              .hp = hp,
                              .max_hp = hp,
                              .pos_x = place.x,
                              .pos_y = place.y,
                              .speed = master.speed,
                              .dress = pet->dress,
                              .level = pet->level,
                              .fight = fight,
                              .pet_name = pet->name,
                              .color = pet->star,
                              .skills = {{.id = ConfigManager::getPetCfg(pet->tid)->normal_skill, .level = 1}}}});
}

}  // namespace dev
