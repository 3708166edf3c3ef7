/*
 * Worn pet equipment is refined by feeding it spare pieces of the same kind and experience books,
 * at a price in copper. A request is weighed as a whole first: feedOf adds up experience and
 * copper without taking anything, and reachedWith tells where that experience leads. Only when the
 * level stays within the cap and the copper is paid does takeFeed empty the bag and the piece
 * change. refinedValue and refinedFight then read the refine levels back as an attribute and as
 * power.
 */
#include "devserver/topics/pet/PetRefining.h"

#include <algorithm>
#include <set>
#include <utility>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "schema/equip_data.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr int REFINED_PIECE = 1;
constexpr int REFINE_SHOWN_DIFFERENCES = 8;
// Where a fed item keeps its worth in effect_param: the experience first, then the copper it costs
// to feed.
constexpr std::size_t EXP_PARAM = 0;
constexpr std::size_t COPPER_PARAM = 1;

// A missing or negative parameter counts as 0, so no item can lower the sums.
std::int64_t paramOf(const ItemDataRow& row, std::size_t index) {
    return index < row.effect_param.size() ? std::max(0, row.effect_param[index]) : 0;
}

/// The refine level that the piece reaches with the gain, as far as a level that the table has, and what is left of
/// the experience.
std::pair<int, std::int64_t> reachedWith(const ItemRecord& piece, std::int64_t gain) {
    int level = piece.refine_lv;
    std::int64_t exp = piece.refine_exp + gain;
    // A level's row holds the experience needed to reach it from the one before. A piece at level
    // 3 with 20, given 200, has 220: if level 4 needs 100 and level 5 needs 110, it ends at level
    // 5 with 10 left. The piece itself is not changed.
    while (const auto next = ConfigManager::getPetRefineLvUpData(level + 1)) {
        if (next->jinglian_exp > exp) break;
        exp -= next->jinglian_exp;
        ++level;
    }
    return {level, exp};
}

}  // namespace

PetRefining::PetRefining(Server& server) : Topic(server) {
    server.on(this, &PetRefining::onRefine);
}

std::int64_t PetRefining::refinedValue(const PetRecord& pet, int attribute) {
    std::int64_t value = 0;
    for (const ItemRecord& piece : pet.equip_list) {
        const auto item = ConfigManager::getItemData(piece.tid);
        const auto row = item ? conf(table::pet_equip_refine_cfg).find(item->subtype) : nullptr;
        // The subtype picks the row, but pieces of other item types are passed over even when
        // their subtype has one. The value grows evenly with the level: 30 at refine level 5 adds
        // 150, and an unrefined piece adds nothing.
        if (row && row->attr == attribute && item->type == BagDefine::ItemType::PetEquip)
            value += row->value * piece.refine_lv;
    }
    return value;
}

std::int64_t PetRefining::refinedFight(const PetRecord& pet) {
    std::int64_t fight = 0;
    for (const ItemRecord& piece : pet.equip_list) {
        const auto item = ConfigManager::getItemData(piece.tid);
        const auto row = item ? conf(table::pet_equip_refine_cfg).find(item->subtype) : nullptr;
        if (row && item->type == BagDefine::ItemType::PetEquip) fight += row->fight * piece.refine_lv;
    }
    return fight;
}

std::optional<PetRefining::Feed> PetRefining::feedOf(Session& session, const CS_PET_EQUIP_REFINE& request,
                                                     const ItemRecord& worn) const {
    Feed feed;
    // One wrong entry voids the whole request. The set stops a piece named twice from being
    // counted twice, and the worn piece cannot be fed to itself.
    std::set<ItemId> named;
    for (const ItemId id : request.item_ids) {
        const auto piece = Bag::find(*session.character, id);
        const auto row = piece ? ConfigManager::getItemData(piece->tid) : nullptr;
        if (!row || id == worn.id || !named.insert(id).second || row->type != BagDefine::ItemType::PetEquip ||
            row->subtype != request.kind)
            return std::nullopt;
        feed.exp += paramOf(*row, EXP_PARAM);
        feed.copper += paramOf(*row, COPPER_PARAM);
    }
    std::set<int> books;
    for (const PetRefineBook& book : request.books) {
        const auto row = ConfigManager::getItemData(book.key);
        // Each entry is compared with the full stock, so a kind of book may be named only once:
        // with 5 held, two entries of 4 would each pass alone.
        const bool isHeld = book.value > 0 && _server.topic<Bag>().count(session, book.key) >= book.value;
        if (!row || row->type != BagDefine::ItemType::EQUIP_EXP_BOOK || !isHeld || !books.insert(book.key).second)
            return std::nullopt;
        feed.exp += paramOf(*row, EXP_PARAM) * book.value;
        feed.copper += paramOf(*row, COPPER_PARAM) * book.value;
    }
    return feed;
}

// Call this only after feedOf has accepted the same request, since the results of the removals are
// not looked at.
void PetRefining::takeFeed(Session& session, const CS_PET_EQUIP_REFINE& request) {
    Bag& bag = _server.topic<Bag>();
    for (const ItemId id : request.item_ids) bag.remove(session, id);
    for (const PetRefineBook& book : request.books) bag.take(session, book.key, book.value);
}

void PetRefining::onRefine(Session& session, const CS_PET_EQUIP_REFINE& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet || (request.item_ids.empty() && request.books.empty())) return;
    const auto worn = std::ranges::find_if(pet->equip_list, [&](const ItemRecord& piece) {
        const auto row = ConfigManager::getItemData(piece.tid);
        return row && row->type == BagDefine::ItemType::PetEquip && row->subtype == request.kind;
    });
    if (worn == pet->equip_list.end()) return;
    // The search above accepts only a piece that has an item row, so this lookup finds it again.
    const int cap = ConfigManager::getItemData(worn->tid)->minlv;
    const auto feed = feedOf(session, request, *worn);
    if (!feed) return;
    // No refine level passes the piece's own, and experience fed beyond it would be lost.
    const auto [level, exp] = reachedWith(*worn, feed->exp);
    // The feed is refused whole, not cut down to the cap. The first test also stops a piece at its
    // cap from storing experience that would not complete a level.
    if (worn->refine_lv >= cap || level > cap) return session.refuse(CS_PET_EQUIP_REFINE::ID, text::RefineAtCap);
    // Copper is the last thing that can fail, so it is spent before the items go; a refusal leaves
    // the bag untouched.
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_COPPER, feed->copper))
        return session.refuse(CS_PET_EQUIP_REFINE::ID, text::RefineCopperShort);
    takeFeed(session, request);
    // Level and experience belong together: the experience is what remains after paying for that
    // level. Both must be set before the attributes are worked out below.
    worn->refine_lv = level;
    worn->refine_exp = exp;
    session.send(SC_PET_UPDATE_EQUIP{.pet_id = pet->id, .operate = REFINED_PIECE, .item = *worn});
    _server.topic<PetStore>().updateAttrs(session, *pet, PetStore::grownAttributes(session, *pet),
                                          REFINE_SHOWN_DIFFERENCES);
}

}  // namespace dev
