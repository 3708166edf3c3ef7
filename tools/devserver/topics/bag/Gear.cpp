/*
 * Moves equipment between the bag and the worn list, and turns unwanted pieces into copper and
 * essence. Wearing and taking off both remove the piece from one list before it enters the other,
 * then have Players refresh the strength. Players reads the worn list back through the
 * `addBonuses` handler connected in the constructor, so a refresh has to come after the lists have
 * changed.
 */
#include "devserver/topics/bag/Gear.h"

#include <algorithm>

#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/session/Players.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "texts/character.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

constexpr int COPPER_AN_ESSENCE = 40;

// A piece with no row in the player equipment table still adds its random attributes.
void addWornPieces(Character& character, Strength& strength) {
    for (const ItemRecord& piece : Bag::items(character, Bag::WORN)) {
        if (const auto base = ConfigManager::getPlayerEquipData(piece.tid))
            strength.add(base->base_attr_index, base->base_attr_val);
        for (const RandomAttr& attribute : piece.attr_list) strength.add(attribute.type, attribute.value);
    }
}

}  // namespace

Gear::Gear(Server& server) : Topic(server), _bag(server.topic<Bag>()) {
    server.on(this, &Gear::onWear);
    server.on(this, &Gear::onTakeOff);
    server.on(this, &Gear::onDecompose);
    server.topic<Players>().addBonuses.connect(
        {this, [](Character& character, Strength& strength) { addWornPieces(character, strength); }});
}

void Gear::onWear(Session& session, const CS_ON_EQUIP& request) {
    const auto held = Bag::find(*session.character, request.id);
    const auto row = ConfigManager::getItemData(held ? held->tid : 0);
    if (!row || row->type != BagDefine::ItemType::PlayerEquip) return;
    if (row->minlv > baseData(session).level) return session.refuse(CS_ON_EQUIP::ID, text::LevelTooLowToWear);
    if (_bag.isExpired(*held)) return session.refuse(CS_ON_EQUIP::ID, text::ItemExpired);

    // The new piece leaves the bag first, so the slot it frees can take the old one even when the
    // bag is full.
    ItemRecord piece = *_bag.remove(session, request.id);
    // The subtype serves as the place on the body: the search below finds the piece to replace by
    // it, which keeps one piece to a place.
    piece.pos = row->subtype;
    piece.is_bind = 1;
    auto& pieces = Bag::items(*session.character, Bag::WORN);
    // This search must come before the push, or with the place empty it would find the new piece
    // itself.
    const auto replaced = std::ranges::find(pieces, piece.pos, &ItemRecord::pos);
    const auto old = _bag.remove(session, replaced == pieces.end() ? 0 : replaced->id, {}, Bag::WORN);
    pieces.push_back(piece);
    session.send(SC_BAG_UPDATE{Bag::WORN, {piece}});
    // Only now, so that the client compares it with the new piece.
    if (old) _bag.put(session, *old);
    session.send(SC_PUT_EQUIP_RES{});
    _server.topic<Players>().refreshStrength(session);
    worn.emit(session, piece);
}

void Gear::onTakeOff(Session& session, const CS_OFF_EQUIP& request) {
    const auto worn = Bag::find(*session.character, request.id, Bag::WORN);
    if (!worn) return;
    // It would lie beyond the bag's last slot, where no window shows it.
    if (!Bag::hasRoomFor(*session.character, {.tid = worn->tid, .num = 1}))
        return session.refuse(CS_OFF_EQUIP::ID, text::BagIsFull);
    const auto piece = _bag.remove(session, request.id, {}, Bag::WORN);
    if (!piece) return;
    _bag.put(session, *piece);
    _server.topic<Players>().refreshStrength(session);
}

// The lock that guards destroying items guards decomposing them too.
void Gear::onDecompose(Session& session, const CS_EQUIP_RESOLVE& request) {
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::DropProp)) return;
    std::int64_t essence = 0;
    for (const ItemId id : request.ids) {
        const auto piece = Bag::find(*session.character, id);
        // An id named twice pays once, since the first pass has already taken the piece out of the
        // bag.
        if (!piece) continue;
        auto base = ConfigManager::getPlayerEquipData(piece->tid);
        if (!base) base = ConfigManager::getPetEquipData(piece->tid);
        if (!base) continue;
        essence += base->essence;
        _bag.remove(session, id);
    }
    // Pieces worth 3 and 5 essence give 8 essence and, on top of it, 8 * 40 = 320 copper.
    const std::int64_t copper = essence * COPPER_AN_ESSENCE;
    _bag.give(session, BagDefine::VirtualItem::Copper, copper);
    _bag.give(session, BagDefine::VirtualItem::Essence, essence);
    // Sent even when no id counted, with 0 for both amounts.
    session.send(SC_EQUIP_RESOLVE_RES{copper, essence});
}

}  // namespace dev
