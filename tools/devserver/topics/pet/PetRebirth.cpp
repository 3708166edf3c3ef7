/*
 * A pet gains here in three ways: paid attempts that fill its progress to the next reincarnation
 * count, pet dans, and reborn equipment. The row of its present count drives the first two: it
 * holds the price and goal of the next step, the attributes given so far and the limit of dans.
 * Handlers check everything that can be refused, take the payment, change the pet's record and
 * then call sendStrength, which works the attributes out from the record as it stands. That order
 * matters, because a change made after sendStrength would not reach the figures.
 */
#include "devserver/topics/pet/PetRebirth.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Shop.h"
#include "schema/item_data.h"
#include "schema/pet_tables.h"
#include "texts/pet_reborn.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

using namespace AttributeConsts;

// The codes that answer a reincarnation attempt. PROGRESSED also serves inside payAttempt as the
// sign that the payment went through, and FAILED is shared with the answer to a pet dan.
constexpr int REBORN = 2;
constexpr int PROGRESSED = 1;
constexpr int FAILED = 0;
constexpr int NO_MATERIAL = -1;
constexpr int NO_GOLD = -2;
constexpr int DAN_USED = 1;
constexpr int DAN_AT_LIMIT = -1;
constexpr int NO_DAN = -2;
// The lowest star at which a pet may reincarnate.
constexpr int ORANGE = 4;
constexpr std::int64_t DAN_PERCENT_BASE = 100;
constexpr int DAN_SET = 30;
constexpr int REBIRTH_MATERIAL_SET = 200;
constexpr int REBORN_EQUIP = BagDefine::ItemType::PetRebornEquip;
constexpr int REBORN_PUT_ON = PetConst::PetEquipOperationType::PutOn;
constexpr int REBORN_TAKEN_OFF = PetConst::PetEquipOperationType::PutOff;

// The first entry of the type counts; a list without one gives 0.
std::int64_t valueIn(const std::vector<AttrEntry>& list, int type) {
    const auto entry = std::ranges::find(list, type, &AttrEntry::type);
    return entry == list.end() ? 0 : entry->value;
}

// Multiplying by the number used before dividing keeps the fractions of single dans. If the
// percent were 2, a base of 1234 with 3 dans would give 7404 / 100 = 74, where rounding each dan
// by itself would give 3 * 24 = 72.
std::int64_t danShare(std::int64_t base, int used) {
    return base * PetConst::PET_ALL_ATT_PERCENT * used / DAN_PERCENT_BASE;
}

}  // namespace

PetRebirth::PetRebirth(Server& server) : Topic(server) {
    server.on(this, &PetRebirth::onReincarnation);
    server.on(this, &PetRebirth::onUseDan);
    server.on(this, &PetRebirth::onPreview);
}

void PetRebirth::onEntry(Session& session) {
    SC_SEND_PET_DAN all;
    for (const PetRecord& pet : PetStore::petsOf(session)) all.records.push_back(danRecordOf(pet));
    session.send(all);
}

PetDanRecord PetRebirth::danRecordOf(const PetRecord& pet) {
    return {.pet_id = pet.id, .use_dan_num = pet.dan_used_num};
}

std::vector<AttrEntry> PetRebirth::gainsOf(const PetRecord& pet, std::int64_t attack, std::int64_t defense,
                                           std::int64_t hp) {
    const auto row = conf(table::reincarnation_cfg).find(pet.reincarnation_count);
    // The conditional yields a temporary list, a copy when there is a row, and binding it to a
    // const reference keeps it alive to the end of the method.
    const auto& reborn = row ? row->reincarnation_attr_list : std::vector<AttrEntry>();
    const int used = pet.dan_used_num;
    // The row's values are fixed amounts for the count, while the dans' part grows with the base
    // values passed in. The three entries are present even when they are 0.
    return {{UPDATE_ATTACK, valueIn(reborn, UPDATE_ATTACK) + danShare(attack, used)},
            {UPDATE_DEFENSE, valueIn(reborn, UPDATE_DEFENSE) + danShare(defense, used)},
            {UPDATE_MAX_HP, valueIn(reborn, UPDATE_MAX_HP) + danShare(hp, used)}};
}

AttrEntry PetRebirth::aptitudeOf(const PetRecord& pet) {
    const auto row = conf(table::reincarnation_cfg).find(pet.reincarnation_count);
    return {PET_APTITUDE, row ? valueIn(row->reincarnation_attr_list, PET_APTITUDE) : 0};
}

// Change the pet's record before calling this. Entries in `changed` are those that growth does not
// work out, such as progress, and go out in the same update. A fitted pet gives a share to the
// player, so the player's strength is refreshed too.
void PetRebirth::sendStrength(Session& session, PetRecord& pet, std::vector<AttrUpdateEntry> changed) {
    const auto grown = PetStore::grownAttributes(session, pet);
    changed.insert(changed.end(), grown.begin(), grown.end());
    _server.topic<PetStore>().updateAttrs(session, pet, changed);
    if (pet.state == PetConst::PetState::Combine) _server.topic<Players>().refreshStrength(session);
}

int PetRebirth::payAttempt(Session& session, std::int64_t tid, std::int64_t needed, bool autoBuy) {
    switch (_server.topic<Shop>().takeMadeUp(session, static_cast<int>(tid), needed, autoBuy)) {
        case MadeUp::Taken: return PROGRESSED;
        case MadeUp::MoneyShort: return NO_GOLD;
        // Whatever else keeps the material from being taken, even a sold out or locked shop, is
        // answered as missing material.
        case MadeUp::MaterialShort:
        case MadeUp::SoldOut:
        case MadeUp::Locked: break;
    }
    return NO_MATERIAL;
}

void PetRebirth::onReincarnation(Session& session, const CS_REINCARNATION& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Reincarnation, CS_REINCARNATION::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return;
    const auto row = conf(table::reincarnation_cfg).find(pet->reincarnation_count);
    const auto reply = [&](int code) { session.send(SC_REINCARNATION{.pet_id = pet->id, .code = code}); };
    // A goal of 0 or less means that the row leads nowhere; without this test a single attempt
    // would complete it.
    if (!row || pet->star < ORANGE || pet->reincarnation_count >= PetConst::MAX_REINCARNATION_NUM ||
        row->reincarnation_exp <= 0)
        return reply(FAILED);
    const int paid = payAttempt(session, row->material_tid, row->material_num, request.auto_buy == 1);
    if (paid != PROGRESSED) return reply(paid);
    // With a goal of 100 and 40 for each attempt, progress goes 40, 80, and the third attempt
    // reaches 120: the count rises and progress starts again from 0, without the 20 left over.
    pet->reincarnation_exp += row->material_exp;
    if (pet->reincarnation_exp < row->reincarnation_exp) {
        sendStrength(session, *pet, {{PET_REINCARNATION_EXP, pet->reincarnation_exp}});
        return reply(PROGRESSED);
    }
    ++pet->reincarnation_count;
    pet->reincarnation_exp = 0;
    sendStrength(session, *pet, {{PET_REINCARNATION_COUNT, pet->reincarnation_count}, {PET_REINCARNATION_EXP, 0}});
    // The number of dans used is not reset by the new count, so those already taken count against
    // the limit of the new row.
    session.send(SC_UPDATE_PET_DAN{.pet_id = pet->id, .use_dan_num = pet->dan_used_num});
    reply(REBORN);
}

void PetRebirth::onUseDan(Session& session, const CS_USE_PET_DAN& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Reincarnation, CS_USE_PET_DAN::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return;
    const auto row = conf(table::reincarnation_cfg).find(pet->reincarnation_count);
    const auto reply = [&](int code, std::int64_t petGain = 0, std::int64_t playerGain = 0) {
        session.send(
            SC_USE_PET_DAN{.pet_id = pet->id, .code = code, .battle_pet_fight = petGain, .player_fight = playerGain});
    };
    // Dans need at least one reincarnation. The item is taken last, after the limit, so that a
    // refusal costs nothing.
    if (!row || pet->reincarnation_count == 0) return reply(FAILED);
    if (pet->dan_used_num >= row->dan_limit) return reply(DAN_AT_LIMIT);
    if (!_server.topic<Bag>().take(session, PetConst::PET_DAN_NEED_ITEM_ID, PetConst::PET_DAN_NEED_ITEM_NUM))
        return reply(NO_DAN);
    // The power has to be read before the dan counts, as the gain is the difference across
    // sendStrength.
    const std::int64_t before = PetStore::attributeOf(*pet, PET_FIGHT);
    ++pet->dan_used_num;
    sendStrength(session, *pet);
    session.send(SC_UPDATE_PET_DAN{.pet_id = pet->id, .use_dan_num = pet->dan_used_num});
    const std::int64_t gain = PetStore::attributeOf(*pet, PET_FIGHT) - before;
    reply(DAN_USED, gain, gain);
}

void PetRebirth::onPreview(Session& session, const CS_PRE_VIEW_USE_DAN& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return;
    // The copy differs from the pet only in having used no dans, so subtracting its attributes
    // leaves what the dans used so far add. The pet itself stays as it is.
    PetRecord bare = *pet;
    bare.dan_used_num = 0;
    const auto without = PetStore::grownAttributes(bare);
    const auto with = PetStore::grownAttributes(*pet);
    SC_PRE_VIEW_USE_DAN preview{.pet_id = pet->id};
    // The two lists are matched by position, which relies on grownAttributes giving the same order
    // for both. The difference in power is listed under three types of its own, and PET_TURNFIGHT
    // is left out.
    for (std::size_t i = 0; i < with.size() && i < without.size(); ++i) {
        const std::int64_t added = with.at(i).value - without.at(i).value;
        if (with.at(i).type == PET_FIGHT) {
            for (const int power : {PET_DAN_TO_PLAYER_FIGHT, PET_DAN_TO_BATTLE_FIGHT, PET_DAN_TO_PET_FIGHT})
                preview.attr_list.push_back({power, added});
        } else if (with.at(i).type != PET_TURNFIGHT) {
            preview.attr_list.push_back({with.at(i).type, added});
        }
    }
    session.send(preview);
}

void PetRebirth::wear(Session& session, PetRecord& pet, std::int64_t itemId) {
    if (Progress::refusesClosed(session, FuncId::Pet_Reincarnation, CS_PUT_ON_EQUIP::ID)) return;
    const auto piece = Bag::find(*session.character, itemId);
    const auto row = piece ? ConfigManager::getItemData(piece->tid) : nullptr;
    if (!row || row->type != REBORN_EQUIP) return;
    if (row->rein_lv > pet.reincarnation_count) return session.refuse(CS_PUT_ON_EQUIP::ID, text::RebornEquipCountShort);
    Bag& bag = _server.topic<Bag>();
    // From here on the removed copy is used; `row` still describes it, being looked up by its
    // kind. Nothing on the pet changes unless the bag really gave the piece up.
    auto worn = bag.remove(session, itemId, 1);
    if (!worn) return;
    worn->is_bind = 1;
    // A pet wears one reborn piece of each subtype, so a piece of the same subtype makes way.
    const auto same = std::ranges::find_if(pet.rein_equip_list, [&](const ItemRecord& item) {
        const auto itemRow = ConfigManager::getItemData(item.tid);
        return itemRow && itemRow->subtype == row->subtype;
    });
    if (same != pet.rein_equip_list.end()) {
        // Copied first, because the erase ends the iterator while the message and the bag still
        // need the piece.
        const ItemRecord earlier = *same;
        pet.rein_equip_list.erase(same);
        session.send(SC_PET_UPDATE_EQUIP{.pet_id = pet.id, .operate = REBORN_TAKEN_OFF, .item = earlier});
        bag.put(session, earlier);
    }
    pet.rein_equip_list.push_back(*worn);
    session.send(SC_PET_UPDATE_EQUIP{.pet_id = pet.id, .operate = REBORN_PUT_ON, .item = *worn});
    sendStrength(session, pet);
}

void PetRebirth::giveSet(Session& session) {
    Bag& bag = _server.topic<Bag>();
    bag.give(session, PetConst::PET_DAN_NEED_ITEM_ID, DAN_SET);
    bag.give(session, PetConst::PetTearDownMaterial::PetMaterial, REBIRTH_MATERIAL_SET);
    // One of each reborn piece in the item table, whatever count it requires, so some may not be
    // wearable yet.
    for (const ItemDataRow& item : ConfigManager::getItemData()) {
        if (item.type == REBORN_EQUIP) bag.give(session, item.id, 1);
    }
}

}  // namespace dev
