/*
 * Moves xinfa between a pet's skill list and the session's depot of spare copies, and turns gold
 * or copies into the nimbus that levels cost. Requests name a slot by one wire number, which
 * slotOf splits into a set and a position and wireOf joins again for the answer. A request handler
 * makes its checks before its first change, with any payment as the last of them. The closing slot
 * update of a change follows the pet's new attributes.
 */
#include "devserver/topics/pet/PetXinfa.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "texts/pettips.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

using namespace AttributeConsts;

// The operate values of SC_PET_UPDATE_SKILL; the third, LEVEL_CHANGED, goes out when the slot
// keeps its xinfa.
constexpr int XINFA_PUT_ON = 1;
constexpr int XINFA_TAKEN_OFF = 2;
constexpr int LEVEL_CHANGED = 0;
// This and the next two are keys for getSystemParam, not the capacity, cap or rate themselves.
constexpr int DEPOT_CAPACITY = 52;
constexpr int BASE_CAP = 231;
constexpr int EXP_PER_GOLD = 247;
constexpr int FIRST_WORN_SLOT = 1;
constexpr int DEPOT_FULL_TEXT = 4002;

// A worn position within one of the two sets. Both sets count from 1, so a number alone does not
// identify a slot.
struct Slot {
    int number = 0;
    int set = PetConst::NormalXF;

    // The skill type under which an entry of this set stands in pet.skills.
    int kind() const {
        return set == PetConst::RebirthXF ? PetConst::PetSkillType::RebirthLearnSkill
                                          : PetConst::PetSkillType::LearnSkill;
    }
};

// Wire numbers up to RebirthXFLimitIndex mean the normal set, higher ones the rebirth set: the
// limit plus 2 is rebirth slot 2. The range check comes after the subtraction, so it holds for
// both sets; zero and negative numbers give nothing.
std::optional<Slot> slotOf(int wire) {
    const bool isRebirth = wire > PetConst::RebirthXFLimitIndex;
    const int number = isRebirth ? wire - PetConst::RebirthXFLimitIndex : wire;
    if (number < FIRST_WORN_SLOT || number > PetConst::XFSlotNum) return std::nullopt;
    return Slot{number, isRebirth ? PetConst::RebirthXF : PetConst::NormalXF};
}

// Matches type as well as position, since both sets use the same positions. The result points into
// pet.skills, so adding or erasing an entry may leave it dangling; null means an empty slot.
Ptr<PetSkillEntry> wornAt(PetRecord& pet, Slot slot) {
    const auto found = std::ranges::find_if(
        pet.skills, [&](const PetSkillEntry& entry) { return entry.type == slot.kind() && entry.pos == slot.number; });
    return found == pet.skills.end() ? nullptr : &*found;
}

// The skill's colour picks the table and the level, counted from 1, picks the row in it. Null for
// an unknown skill, a colour without a table or a level past its end, which callers take as no
// such level.
Ptr<const PetXinfaLevel> xinfaLevelRow(int xinfaId, int level) {
    const auto skill = ConfigManager::getSkill(xinfaId);
    const auto colour = skill ? conf(table::pet_xinfa_up_cfg).find(skill->color) : nullptr;
    return colour ? findNth(colour->index, level) : nullptr;
}

// The base cap plus what the pet's reincarnation row adds: a base of 60 and a row that adds 20
// give 80. A missing parameter or row counts as 0.
int xinfaLevelCap(const PetRecord& pet) {
    const auto row = ConfigManager::getReincarnationCfg(pet.reincarnation_count);
    return ConfigManager::getSystemParam<int>(BASE_CAP).value_or(0) + (row ? row->add_xinfa_lv_limit : 0);
}

/// A normal slot opens by the pet's quality and level, a rebirth slot by its reincarnations once they are open.
bool isSlotOpen(Character& character, const PetRecord& pet, Slot slot) {
    // Both sets share the row of a slot number: its color and level serve the normal slot, its
    // turn the rebirth one. A number without a row stays closed.
    const auto row = conf(table::pet_skill_pos_cfg).find(slot.number);
    if (!row) return false;
    if (slot.set == PetConst::NormalXF) return pet.star >= row->color && pet.level >= row->level;
    return Progress::isOpen(character, FuncId::Pet_Reincarnation) && pet.reincarnation_count >= row->turn;
}

// Accepts the god position's wire number in either set, though the entry itself is kept in the
// normal set alone.
bool isGodSlot(int wire) {
    return wire == PetConst::GodXFPos || wire == PetConst::GodXFPos + PetConst::RebirthXFLimitIndex;
}

Ptr<PetSkillEntry> godXinfaOf(PetRecord& pet) {
    return wornAt(pet, Slot{PetConst::GodXFPos, PetConst::NormalXF});
}

// Reverses slotOf, so an answer names the slot by the same number as the request.
int wireOf(Slot slot) {
    return slot.set == PetConst::RebirthXF ? slot.number + PetConst::RebirthXFLimitIndex : slot.number;
}

// Tells whether another slot of the same set holds a xinfa of this kind. The slot itself is left
// out, so a xinfa can be replaced by one of its own kind, and the other set does not count.
bool wearsKindElsewhere(const PetRecord& pet, Slot slot, int petSkillType) {
    return std::ranges::any_of(pet.skills, [&](const PetSkillEntry& entry) {
        const auto row = ConfigManager::getSkill(entry.id);
        return entry.type == slot.kind() && entry.pos != slot.number && row && row->pet_skill_type == petSkillType;
    });
}

/// The pet's figures with what its xinfa are worth now, sent ahead of the change that has its tab read them.
void sendWorth(PetStore& store, Session& session, PetRecord& pet) {
    store.updateAttrs(session, pet, PetStore::grownAttributes(session, pet));
}

}  // namespace

PetXinfa::PetXinfa(Server& server) : Topic(server) {
    server.on(this, &PetXinfa::onPutOn);
    server.on(this, &PetXinfa::onTakeOff);
    server.on(this, &PetXinfa::onLevelUp);
    server.on(this, &PetXinfa::onBuyExp);
    server.on(this, &PetXinfa::onDecompose);
    server.on(this, &PetXinfa::onDecomposeList);
    // Xinfa books arrive through the bag's signal for used items, not through a request of their
    // own.
    server.topic<Bag>().used.connect({this, &PetXinfa::onItemUsed});
    Gm& gm = server.topic<Gm>();
    gm.add("美人", "获得心法（编号 等级 数量）", "xinfa 5011 1 3",
           [](Session& session, const Gm::Arguments& arguments) {
               // The command itself checks only that the skill exists, not its kind or the room in
               // the depot.
               if (ConfigManager::getSkill(arguments.get(0, 0)))
                   PetStore::changeDepot(session, arguments.get(0, 0), arguments.get(1, 1), arguments.get(2, 1));
           });
    // Credits the same UPDATE_NIMBUS balance that level-ups spend and decomposing fills.
    gm.add("美人", "心法经验", "nimbus 5000", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Players>().add(session, UPDATE_NIMBUS, arguments.get(0, 0));
    });
    gm.add("美人", "每种心法", "xinfaall",
           [this](Session& session, const Gm::Arguments&) { giveSampleXinfa(session); });
    gm.addToAll("xinfaall");
    gm.addToAll("nimbus 20000");
}

void PetXinfa::giveSampleXinfa(Session& session) {
    for (const SkillRow& skill : ConfigManager::getSkill()) {
        // Two copies at level 1 of each pet skill, but not the god kind, which is worn without
        // ever coming from the depot.
        if (skill.pet_skill_type > 0 && skill.pet_skill_type != PetConst::GodXFType)
            PetStore::changeDepot(session, skill.id, 1, 2);
    }
}

// A book of xinfa becomes a copy in the depot, the level its second parameter; what finds no room goes back.
void PetXinfa::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    // The signal also brings items of other types, which are not for this handler.
    if (item.type != BagDefine::ItemType::PetSkill) return;
    const auto xinfa = findNth(item.effect_param, 1);
    const auto skill = xinfa ? ConfigManager::getSkill(*xinfa) : nullptr;
    const int capacity = ConfigManager::getSystemParam<int>(DEPOT_CAPACITY).value_or(0);
    // The floor of 0 matters when the depot is over its capacity: a room of -10 would make stored
    // -10, and the hand-back below would return ten books too many.
    const std::int64_t room = std::max(0, capacity - PetStore::depotSize(session));
    // Five books with room for three store 3 and send 2 back. An unknown skill, or one that is no
    // pet skill, stores 0, so all of them go back.
    const std::int64_t stored = skill && skill->pet_skill_type > 0 ? std::min(count, room) : 0;
    const auto level = findNth(item.effect_param, 2);
    if (stored > 0) PetStore::changeDepot(session, *xinfa, level ? *level : 1, static_cast<int>(stored));
    if (stored == count) return;
    _server.topic<Bag>().handBack(session, item.id, count - stored);
    if (skill) session.refuse(CS_USE_BY_ID::ID, DEPOT_FULL_TEXT);
}

void PetXinfa::onPutOn(Session& session, const CS_PET_SKILL_PUT_ON& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Skill, CS_PET_SKILL_PUT_ON::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto slot = slotOf(request.slot);
    const auto skill = ConfigManager::getSkill(request.skill_id);
    // Requests that name no pet of the player, no valid slot, no pet skill or no real level are
    // dropped without an answer.
    if (!pet || !slot || !skill || skill->pet_skill_type <= 0 || request.level <= 0) return;
    if (!isSlotOpen(*session.character, *pet, *slot))
        return session.refuse(CS_PET_SKILL_PUT_ON::ID, text::XinfaSlotNotOpen);
    if (PetStore::depotCount(session, request.skill_id, request.level) <= 0) return;
    if (wearsKindElsewhere(*pet, *slot, skill->pet_skill_type)) return;
    const auto worn = wornAt(*pet, *slot);
    // The client states which xinfa it expects to replace, 0 for an empty slot. A mismatch means
    // that its view is out of date, so nothing is swapped.
    if ((worn ? worn->id : 0) != request.replaced_id) return;
    // One copy leaves before the old one enters, so a swap keeps the number of copies and needs no
    // check for room.
    PetStore::changeDepot(session, request.skill_id, request.level, -1);
    if (worn) {
        // The old xinfa must go back before the entry is overwritten, because its id and level are
        // read from that entry.
        PetStore::changeDepot(session, worn->id, worn->level, 1);
        *worn = {.id = request.skill_id, .type = slot->kind(), .pos = slot->number, .level = request.level};
    } else {
        pet->skills.push_back(
            {.id = request.skill_id, .type = slot->kind(), .pos = slot->number, .level = request.level});
    }
    sendWorth(_server.topic<PetStore>(), session, *pet);
    session.send(SC_PET_UPDATE_SKILL{.pet_id = pet->id,
                                     .operate = XINFA_PUT_ON,
                                     .skill_id = request.skill_id,
                                     .slot = wireOf(*slot),
                                     .level = request.level});
}

void PetXinfa::onTakeOff(Session& session, const CS_PET_SKILL_GET_OFF& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Skill, CS_PET_SKILL_GET_OFF::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto slot = slotOf(request.slot);
    if (!pet || !slot) return;
    const auto worn = wornAt(*pet, *slot);
    const int capacity = ConfigManager::getSystemParam<int>(DEPOT_CAPACITY).value_or(0);
    // Taking off adds a copy, unlike a swap, so the depot must have room. A missing capacity
    // parameter counts as 0 and lets nothing be taken off.
    if (!worn || worn->id != request.skill_id || PetStore::depotSize(session) >= capacity) return;
    // A copy, because worn points into the list that the erase changes, and the id and level are
    // still needed after it.
    const PetSkillEntry taken = *worn;
    std::erase(pet->skills, taken);
    PetStore::changeDepot(session, taken.id, taken.level, 1);
    sendWorth(_server.topic<PetStore>(), session, *pet);
    session.send(SC_PET_UPDATE_SKILL{.pet_id = pet->id,
                                     .operate = XINFA_TAKEN_OFF,
                                     .skill_id = taken.id,
                                     .slot = wireOf(*slot),
                                     .level = taken.level});
}

void PetXinfa::onLevelUp(Session& session, const CS_PET_SKILL_LV_UP& request) {
    if (request.slot == 0 || Progress::refusesClosed(session, FuncId::Pet_Skill, CS_PET_SKILL_LV_UP::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    // Comes before the ordinary path because the god xinfa can be raised while the slot is still
    // empty, where that path would stop.
    if (pet && isGodSlot(request.slot)) return raiseGodXinfa(session, *pet, request);
    const auto slot = slotOf(request.slot);
    if (!pet || !slot) return;
    const auto worn = wornAt(*pet, *slot);
    // A level other than the worn one's is an answer on its way to an earlier rise.
    if (!worn || worn->id != request.skill_id || worn->level != request.level) return;
    // The price of a rise stands in the row of the level to be reached: going from 4 to 5 costs
    // row 5's skill_lv_up_exp. No such row means the table has ended.
    const auto next = xinfaLevelRow(worn->id, worn->level + 1);
    if (!next || worn->level >= xinfaLevelCap(*pet)) return session.refuse(CS_PET_SKILL_LV_UP::ID, text::XinfaAtCap);
    // Spending is the last check, since it takes the nimbus as it succeeds.
    if (!_server.topic<Purse>().spend(session, UPDATE_NIMBUS, next->skill_lv_up_exp))
        return session.refuse(CS_PET_SKILL_LV_UP::ID, text::XinfaExpShort);
    ++worn->level;
    sendWorth(_server.topic<PetStore>(), session, *pet);
    session.send(SC_PET_UPDATE_SKILL{.pet_id = pet->id,
                                     .operate = LEVEL_CHANGED,
                                     .skill_id = worn->id,
                                     .slot = wireOf(*slot),
                                     .level = worn->level});
}

// It starts at level 1, and each rise takes the next level's nimbus and the pet kind's god material for its level.
void PetXinfa::raiseGodXinfa(Session& session, PetRecord& pet, const CS_PET_SKILL_LV_UP& request) {
    constexpr int ID = CS_PET_SKILL_LV_UP::ID;
    const auto opening = conf(table::pet_skill_pos_cfg).find(PetConst::GodXFPos);
    if (!opening || pet.god_step < opening->step) return session.refuse(ID, text::GodXinfaNeedsGodStep);
    const auto worn = godXinfaOf(pet);
    // An empty god slot counts as level 1, so the first rise leads to level 2.
    const int level = worn ? worn->level : 1;
    // An answer to an earlier rise is on its way.
    if (request.skill_id != PetConst::GodXFId || request.level != level) return;
    const auto skill = ConfigManager::getSkill(PetConst::GodXFId);
    const auto next = xinfaLevelRow(PetConst::GodXFId, level + 1);
    // Three limits apply here: the level table's end, the skill's own max_lv and the pet's cap.
    if (!skill || !next || level >= skill->max_lv || level >= xinfaLevelCap(pet))
        return session.refuse(ID, text::XinfaAtCap);
    const auto kind = ConfigManager::getPetCfg(pet.tid);
    // The material is looked up by the present level, the nimbus by the next: a rise from 1 to 2
    // takes the first cost entry and level row 2.
    const auto cost = kind ? findNth(kind->god_xinfa_cost, level) : nullptr;
    if (!cost) return session.refuse(ID, text::SystemError);
    const std::vector<RewardRecord> material{{.tid = cost->god_xinfa_cost, .num = cost->god_xinfa_num}};
    Bag& bag = _server.topic<Bag>();
    // The material is checked before the nimbus is spent and taken only afterwards, so a shortage
    // of either costs the player nothing.
    if (!bag.holdsAll(session, material)) return session.refuse(ID, text::NotEnoughMaterial);
    if (!_server.topic<Purse>().spend(session, UPDATE_NIMBUS, next->skill_lv_up_exp))
        return session.refuse(ID, text::XinfaExpShort);
    bag.takeAll(session, material);

    const int wire = PetConst::GodXFPos;
    // On the first rise the client is told of the xinfa at level 1, and then of its change to
    // level 2 below.
    if (!worn) {
        pet.skills.push_back(
            {.id = PetConst::GodXFId, .type = PetConst::PetSkillType::LearnSkill, .pos = wire, .level = 1});
        session.send(SC_PET_UPDATE_SKILL{
            .pet_id = pet.id, .operate = XINFA_PUT_ON, .skill_id = PetConst::GodXFId, .slot = wire, .level = 1});
    }
    // Looked up again, because worn is null after a first rise and the push_back may have moved
    // the entries.
    PetSkillEntry& god = *godXinfaOf(pet);
    ++god.level;
    sendWorth(_server.topic<PetStore>(), session, pet);
    session.send(SC_PET_UPDATE_SKILL{
        .pet_id = pet.id, .operate = LEVEL_CHANGED, .skill_id = god.id, .slot = wire, .level = god.level});
}

void PetXinfa::onBuyExp(Session& session, const CS_BUY_XINFA_EXP& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Skill, CS_BUY_XINFA_EXP::ID)) return;
    const int rate = ConfigManager::getSystemParam<int>(EXP_PER_GOLD).value_or(0);
    // The check on the rate also keeps the division below from dividing by zero.
    if (request.exp <= 0 || rate <= 0 ||
        _server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::ShopBuy))
        return;
    // Rounds up to whole gold: at a rate of 100, 1050 experience costs (1050 + 99) / 100 = 11. The
    // player still gets the 1050 asked for, not 1100.
    const std::int64_t price = (request.exp + rate - 1) / rate;
    Players& players = _server.topic<Players>();
    Purse& purse = _server.topic<Purse>();
    if (!purse.pay(session, {purse.boundGoldOrGold(session, price)}, {}, 0))
        return session.refuse(CS_BUY_XINFA_EXP::ID, text::NotEnoughGold);
    players.add(session, UPDATE_NIMBUS, request.exp);
}

// Works in two passes, the first to check and add up, the second to take. An empty list passes
// with a gain of 0.
std::optional<std::int64_t> PetXinfa::takeForDecomposing(Session& session,
                                                         const std::vector<DepotSkillRecord>& copies) {
    // A list that names one xinfa and level twice asks for their sum, which the depot must hold.
    std::map<std::pair<int, int>, std::int64_t> asked;
    for (const DepotSkillRecord& copy : copies) {
        // One count of zero or less voids the whole list; a negative one would otherwise lower the
        // sum asked of the depot.
        if (copy.num <= 0) return std::nullopt;
        asked[{copy.id, copy.level}] += copy.num;
    }
    std::int64_t gain = 0;
    for (const auto& [key, count] : asked) {
        const auto [id, level] = key;
        const auto row = xinfaLevelRow(id, level);
        if (!row || PetStore::depotCount(session, id, level) < count) return std::nullopt;
        // Three copies whose level row gives 40 each add 120.
        gain += row->skill_lv_decompose_exp * count;
    }
    for (const auto& [key, count] : asked)
        PetStore::changeDepot(session, key.first, key.second, static_cast<int>(-count));
    _server.topic<Players>().add(session, UPDATE_NIMBUS, gain);
    return gain;
}

void PetXinfa::onDecompose(Session& session, const CS_PET_DECOMPOSE_SKILL& request) {
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::SkillDecompose)) return;
    // The outcome is not used: a single copy gets no success message, and a failure is silent.
    takeForDecomposing(session, {{.id = request.skill_id, .level = request.level, .num = 1}});
}

void PetXinfa::onDecomposeList(Session& session, const CS_PET_DECOMPOSE_LIST& request) {
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::SkillDecompose)) return;
    // Only success is answered, with the total gained, which may be 0 for an empty list.
    if (const auto gain = takeForDecomposing(session, request.skills)) session.send(SC_PET_DECOMPOSE_LIST_SUCC{*gain});
}

}  // namespace dev
