/*
 * Raises pets through awakening levels and composes the equipment this takes. Pieces move from the
 * bag onto the pet with wear(), and onAwaken uses them up together with a material to reach the
 * next level. The levels of the counted pets together decide a target stage; settleTarget stores
 * it as a character attribute, and the bonuses for the character and the pets are read from that
 * stored value, not counted anew. Composing works out everything it needs before it takes anything
 * from the bag.
 */
#include "devserver/topics/pet/PetAwakening.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "platform/base/Numbers.h"
#include "schema/fight_formula.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_awaken.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

constexpr int COMPOSE_DONE = 0;
constexpr int COMPOSE_CLOSED = 1;
constexpr int COMPOSE_SHORT = 3;
// Target rows are keyed by awakening level, so stage 2 is looked up as level 20.
constexpr int LEVELS_PER_STAGE = 10;
/// Each achievement stage needs as many pets at its awaken stage as its number.
constexpr int PETS_PER_TARGET_STAGE = 1;
constexpr int AWAKEN_EQUIP_SET = 10;
constexpr int AWAKEN_MATERIAL_SET = 200;
/// Deeper recipes count as base materials, so that a recipe that holds itself ends.
constexpr int MAX_RECIPE_DEPTH = 8;

// Null at the last configured level, which callers take as nothing left to wear or awaken.
Ptr<const PetAwakenBaseRow> nextAwakening(const PetRecord& pet) {
    return conf(table::pet_awaken_base_cfg).find(pet.awaken_lv + 1);
}

bool wears(const PetRecord& pet, int tid) {
    return std::ranges::any_of(pet.awaken_equip_list, [tid](const ItemRecord& item) { return item.tid == tid; });
}

bool isCounted(const PetRecord& pet) {
    return pet.state == PetConst::PetState::Fight || pet.state == PetConst::PetState::Combine ||
           pet.state == PetConst::PetState::Holdon;
}

// An empty list means that the item cannot be composed; composeNeeds then treats it as a base
// material.
std::vector<RewardRecord> recipeOf(int tid) {
    const auto row = conf(table::pet_awaken_compose_cfg).find(tid);
    return row ? row->equip_list : std::vector<RewardRecord>();
}

}  // namespace

PetAwakening::PetAwakening(Server& server) : Topic(server) {
    server.on(this, &PetAwakening::onAwaken);
    server.on(this, &PetAwakening::onCompose);
    server.topic<Players>().addBonuses.connect({this, &PetAwakening::addTargetBonus});
}

void PetAwakening::giveSet(Session& session) {
    Bag& bag = _server.topic<Bag>();
    for (const auto& row : conf(table::pet_awaken_compose_cfg)) bag.give(session, row.id, AWAKEN_EQUIP_SET);
    std::vector<int> materials;
    for (const auto& row : conf(table::pet_awaken_base_cfg)) materials.push_back(row.material_tid);
    // Several levels may use the same material. Sorting brings equal ids together, as unique()
    // only drops neighbours, so each material is given once.
    std::ranges::sort(materials);
    materials.erase(std::unique(materials.begin(), materials.end()), materials.end());
    for (const int tid : materials) bag.give(session, tid, AWAKEN_MATERIAL_SET);
}

void PetAwakening::wear(Session& session, PetRecord& pet, std::int64_t itemId) {
    if (Progress::refusesClosed(session, FuncId::PetAwaken, CS_PUT_ON_EQUIP::ID)) return;
    const auto piece = Bag::find(*session.character, itemId);
    const auto row = nextAwakening(pet);
    // The piece must belong to the next level and not be worn yet. All this is checked before the
    // bag is touched, so a rejected request costs nothing.
    if (!piece || !row || !Common::IsInList(row->equip_list, piece->tid) || wears(pet, piece->tid)) return;
    auto worn = _server.topic<Bag>().remove(session, itemId, 1);
    if (!worn) return;
    // One piece is worn, whatever count the record taken from the bag carries.
    worn->count = 1;
    pet.awaken_equip_list.push_back(*worn);
    session.send(SC_PET_UPDATE_EQUIP{
        .pet_id = pet.id, .operate = PetConst::PetEquipOperationType::WearAwakenEquip, .item = *worn});
}

// Truncated to a whole number; an attribute type without a formula is worth 0.
std::int64_t PetAwakening::powerOf(const AttrEntry& attr) {
    const auto formula = conf(table::fight_formula).find(attr.type);
    return formula ? static_cast<std::int64_t>(formula->coef * static_cast<double>(attr.value)) : 0;
}

std::int64_t PetAwakening::awakenFight(const PetRecord& pet) {
    // Summed as a fraction and truncated once at the end: two attributes worth 1.5 each give 3,
    // where adding their powerOf values would give 2.
    double fight = 0;
    for (const AttrEntry& attr : pet.awaken_attr) {
        if (const auto formula = conf(table::fight_formula).find(attr.type))
            fight += formula->coef * static_cast<double>(attr.value);
    }
    return static_cast<std::int64_t>(fight);
}

void PetAwakening::onAwaken(Session& session, const CS_PET_AWAKEN& request) {
    if (Progress::refusesClosed(session, FuncId::PetAwaken, CS_PET_AWAKEN::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto row = pet ? nextAwakening(*pet) : nullptr;
    if (!row) return;
    const bool allWorn = std::ranges::all_of(row->equip_list, [&](int tid) { return wears(*pet, tid); });
    if (!allWorn) return session.refuse(CS_PET_AWAKEN::ID, text::AwakenEquipMissing);
    // Taken only after the worn pieces are checked, so a missing piece does not cost the material.
    if (!_server.topic<Bag>().take(session, row->material_tid, row->material_num))
        return session.refuse(CS_PET_AWAKEN::ID, text::NotEnoughMaterial);
    pet->awaken_lv = row->level;
    // The worn pieces left the bag in wear(), so clearing the list uses them up and makes room for
    // the next level's set.
    pet->awaken_equip_list.clear();
    // The row's attributes replace the former ones, they are not added to them. This has to come
    // before awakenFight, which reads them from the pet.
    pet->awaken_attr = row->attr_list;
    pet->awaken_fight = awakenFight(*pet);
    session.send(SC_PET_AWAKEN{.pet_id = pet->id, .awaken_lv = pet->awaken_lv, .awaken_fight = pet->awaken_fight});
    session.send(SC_AWAKEN_ATTR_LIST{.pet_id = pet->id, .attrs = pet->awaken_attr});
    _server.topic<PetStore>().refreshGiven(session);
}

int PetAwakening::targetStageOf(Character& character) {
    const auto& pets = PetStore::petsOf(character);
    int stage = 0;
    // Stage n needs n counted pets at level 10n or above, and a configured row. Pets at 25, 20 and
    // 10 reach stage 2: three are at 10 or more and two at 20 or more, but none at 30.
    while (conf(table::pet_awaken_target_cfg).find((stage + 1) * LEVELS_PER_STAGE)) {
        const int needed = (stage + 1) * LEVELS_PER_STAGE;
        const auto reaching = std::ranges::count_if(
            pets, [needed](const PetRecord& pet) { return isCounted(pet) && pet.awaken_lv >= needed; });
        if (reaching < (stage + 1) * PETS_PER_TARGET_STAGE) break;
        ++stage;
    }
    return stage;
}

void PetAwakening::settleTarget(Session& session) {
    Players& players = _server.topic<Players>();
    const std::int64_t reached = targetStageOf(*session.character) * LEVELS_PER_STAGE;
    // The attribute holds the level, so stage 2 is stored as 20. It can also fall when fewer pets
    // count, and an unchanged value is not set again.
    if (reached == players.get(session, AttributeConsts::TARGET_AWAKEN_LV)) return;
    players.set(session, AttributeConsts::TARGET_AWAKEN_LV, reached);
}

Ptr<const PetAwakenTargetRow> PetAwakening::targetRowOf(Character& character) {
    // Reads the stored level, so the bonuses follow a change in the pets only after settleTarget
    // has run. Without a matching row there is no bonus.
    return conf(table::pet_awaken_target_cfg).find(static_cast<int>(baseData(character).target_awaken_lv));
}

void PetAwakening::addTargetBonus(Character& character, Strength& strength) {
    if (const auto row = targetRowOf(character)) strength.add(row->attr_list);
}

std::vector<AttrEntry> PetAwakening::targetGainsOf(Character& character, const PetRecord& pet) {
    // Pets outside the counted states neither add to the target nor gain from it.
    const auto row = isCounted(pet) ? targetRowOf(character) : nullptr;
    return row ? row->battle_attr_list : std::vector<AttrEntry>();
}

std::map<int, std::int64_t> PetAwakening::composeNeeds(Session& session, int tid, bool isAuto, int depth) const {
    const Bag& bag = _server.topic<Bag>();
    std::map<int, std::int64_t> needs;
    for (const RewardRecord& ingredient : recipeOf(tid)) {
        const std::int64_t held = bag.count(session, ingredient.tid);
        // Taken as it is when not composing automatically, at the depth limit, without a recipe,
        // or when enough is held. Otherwise the held part is used and the rest is broken down.
        if (!isAuto || depth >= MAX_RECIPE_DEPTH || recipeOf(ingredient.tid).empty() || held >= ingredient.num) {
            needs[ingredient.tid] += ingredient.num;
            continue;
        }
        if (held > 0) needs[ingredient.tid] += held;
        // The inner call gives the needs of a single piece, multiplied by the number missing. If 3
        // are needed, 1 is held and each is made of 2 base items, the result is 1 piece and 4 base
        // items.
        for (const auto& [item, count] : composeNeeds(session, ingredient.tid, true, depth + 1))
            needs[item] += count * (ingredient.num - held);
    }
    return needs;
}

void PetAwakening::onCompose(Session& session, const CS_COMPOSE_AWAKEN_EQUIP& request) {
    if (!Progress::isOpen(*session.character, FuncId::PetAwaken))
        return session.send(SC_COMPOSE_AWAKEN_EQUIP{.result = COMPOSE_CLOSED, .tid = request.tid});
    const auto needs = composeNeeds(session, request.tid, request.is_auto == 1);
    Bag& bag = _server.topic<Bag>();
    // Empty needs mean an item without a recipe, which is answered as short and not given for
    // free. The map has merged repeated ingredients, so each count is checked against its full
    // total before the first one is taken.
    const bool enough = !needs.empty() && std::ranges::all_of(needs, [&](const auto& need) {
        return bag.count(session, need.first) >= need.second;
    });
    if (!enough) return session.send(SC_COMPOSE_AWAKEN_EQUIP{.result = COMPOSE_SHORT, .tid = request.tid});
    for (const auto& [item, count] : needs) bag.take(session, item, count);
    bag.give(session, request.tid, 1, BagDefine::SourceType::MATERIA_EXCHANGE);
    session.send(SC_COMPOSE_AWAKEN_EQUIP{.result = COMPOSE_DONE, .tid = request.tid});
}

}  // namespace dev
