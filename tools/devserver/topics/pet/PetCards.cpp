/*
 * Lists the bag's cards that have a decompose row, previews what a choice of cards would yield,
 * and tears cards down. The preview and the tear-down work out the yield with the same function,
 * but the tear-down feeds it only the cards that really left the bag. After a tear-down the client
 * gets the yield and then a fresh list.
 */
#include "devserver/topics/pet/PetCards.h"

#include <algorithm>
#include <map>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/session/Progress.h"
#include "schema/item_data.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

/// What the cards yield, by template, in the order of their first appearance; unknown cards yield nothing.
std::vector<RewardRecord> yieldOf(const std::vector<PetDecomposeEntry>& cards) {
    std::vector<RewardRecord> yield;
    for (const PetDecomposeEntry& card : cards) {
        const auto row = conf(table::pet_decompose_award_cfg).find(card.pet_id);
        // A count of zero or less is dropped here, since the preview passes the client's numbers
        // on unchecked and they multiply the award.
        if (!row || card.num <= 0) continue;
        for (const RewardRecord& award : row->award) {
            // Awards of one template merge across cards: 2 cards giving 3 each and 5 cards giving
            // 1 each of the same item make one entry of 6 + 5 = 11.
            const auto same = std::ranges::find(yield, award.tid, &RewardRecord::tid);
            if (same == yield.end()) {
                yield.push_back({.tid = award.tid, .num = award.num * card.num, .bind = 1});
            } else {
                same->num += award.num * card.num;
            }
        }
    }
    return yield;
}

}  // namespace

PetCards::PetCards(Server& server) : Topic(server) {
    server.on(this, &PetCards::onList);
    server.on(this, &PetCards::onPreview);
    server.on(this, &PetCards::onTearDown);
}

SC_GET_DECOMPOSE_PET PetCards::listOf(Session& session) {
    // Stacks of one card are added up, so stacks of 3 and 4 give one entry of 7; the map also puts
    // the list in order of template id.
    std::map<int, std::int64_t> held;
    for (const ItemRecord& item : Bag::items(*session.character)) {
        if (conf(table::pet_decompose_award_cfg).find(item.tid)) held[item.tid] += item.count;
    }
    SC_GET_DECOMPOSE_PET list;
    for (const auto& [tid, count] : held) list.cards.push_back({tid, count});
    return list;
}

void PetCards::onList(Session& session, const CS_GET_DECOMPOSE_PET&) {
    session.send(listOf(session));
}

void PetCards::onPreview(Session& session, const CS_GET_DECOMPOSE_PET_AWARD& request) {
    // The bag is not consulted, so the preview answers for cards that the player may not hold.
    session.send(SC_GET_DECOMPOSE_PET_AWARD{yieldOf(request.cards)});
}

// Cards that are not held are left out, and the rest is torn down; with none left, nothing is told as torn down.
void PetCards::onTearDown(Session& session, const CS_DECOMPOSE_PET& request) {
    if (Progress::refusesClosed(session, FuncId::PetDispose, CS_DECOMPOSE_PET::ID)) return;
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::BeautyDrop)) return;
    Bag& bag = _server.topic<Bag>();
    std::vector<PetDecomposeEntry> taken;
    for (const PetDecomposeEntry& card : request.cards) {
        // The take comes last in the condition: a card without a row or with a count below 1 must
        // not leave the bag, as it would yield nothing.
        if (card.num > 0 && conf(table::pet_decompose_award_cfg).find(card.pet_id) &&
            bag.take(session, card.pet_id, card.num))
            taken.push_back(card);
    }
    if (taken.empty()) return session.refuse(CS_DECOMPOSE_PET::ID, text::ItemShortage);
    // Built from what was taken and not from the request, so a card left out brings no award.
    const auto yield = yieldOf(taken);
    bag.give(session, yield, BagDefine::SourceType::GM);
    session.send(SC_DECOMPOSE_PET{yield});
    session.send(listOf(session));
}

}  // namespace dev
