// Offers pet cards, experience books and artifacts.
#include <algorithm>

#include "core/utils/Common.h"
#include "params/items.h"
#include "params/pet_control.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/moduleNotifi/prompts/ItemPrompts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

/// Empty when the bag holds none of their templates.
Item bestHeldBook(ItemList books) {
    // The comparison puts a higher subtype ahead of a lower one, so the search below tries the
    // highest first.
    Common::bubbleSort(books, [](const Item& a, const Item& b) { return a->getSubtype() > b->getSubtype(); });
    // A book is looked up by its template, not by its own stack, since a book from an earlier
    // offer may have been used up meanwhile.
    const auto held = std::ranges::find_if(
        books, [](const Item& book) { return BagModel::get().getCntByItemTId(book->getTid()) > 0; });
    return held != books.end() ? *held : Item();
}

}  // namespace

// Never below 0: with a limit of 5, 3 pets leave 2 places, and 6 pets leave 0.
int ItemPrompts::getCanUseGirlCardCount() {
    return std::max(0, ConfigManager::getSystemParam(param::MostPets) - PetController::getModel().getPetCount());
}

// Two separate limits must both leave room: the depot's size and the number of pets.
bool ItemPrompts::checkCanUseGirlCard() {
    return PetController::getModel().getDepotSize() < ConfigManager::getSystemParam(param::XinfaDepotSize) &&
           getCanUseGirlCardCount() > 0;
}

// A card is used at once only if there is room and it may be used unasked; otherwise it is merely
// offered. Past the first line the room is therefore at least 1.
void ItemPrompts::onCardArrival(const Item& card, std::int64_t added) {
    if (!checkCanUseGirlCard() || !checkPropCanAutoUse(*card)) return offer(card);
    const std::int64_t room = getCanUseGirlCardCount();
    // One request covers several cards: with room for 2 and 5 added, it asks for 2.
    if (card->getUseall()) return BagController::get().reqBagUseById(card->getId(), std::min(room, added));
    // Other cards go one per request, bounded by the whole stack instead of by what was added:
    // room for 3 and a stack of 2 give two requests.
    for (std::int64_t left = std::min(room, card->cnt); left > 0; --left)
        BagController::get().reqBagUseById(card->getId(), 1);
}

// Rebuilds the single book offer. The book comes from the new arrivals, or from the earlier offers
// if nothing arrived, and failing that from the bag.
void ItemPrompts::checkPetExpBook(ItemList newBooks) {
    // Collected before removeKind, which takes these entries off the queue.
    ItemList earlierOffers;
    for (const GetPropNotifiEntry& entry : _waitNotifiList.entries) {
        if (promptKindOf(*entry.data) == PromptKind::ExpBook) earlierOffers.push_back(entry.data);
    }
    removeKind(PromptKind::ExpBook);

    ItemList held = BagModel::get().getBagItemListByType(BagDefine::ItemType::MATERIA);
    std::erase_if(held, [](const Item& item) { return promptKindOf(*item) != PromptKind::ExpBook; });
    std::int64_t experience = 0;
    // All books count together: 3 worth 100 and 2 worth 500 make 1300. A book without the
    // parameter adds 0.
    for (const Item& book : held) experience += book->cnt * book->getEffectParam(1).value_or(0);

    Item book = bestHeldBook(newBooks.empty() ? earlierOffers : newBooks);
    if (!book) book = bestHeldBook(held);
    const int index = book && experience > 0 ? getFixPetExpBookPetIndex() : 0;
    const auto pet = index > 0 ? PetController::getModel().getPetInfoByIndex(index) : nullptr;
    // The offer needs enough experience for at least one whole level of the chosen pet.
    if (pet && pet->getNeedExpToLevel(pet->getLevel() + 1) <= experience)
        return showPropsNotification({.data = book, .index = index});
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Pet_Exp_Book_Promt, .show = false});
}

// Positions count from 1, so 0 is free to mean that no pet qualifies.
int ItemPrompts::getFixPetExpBookPetIndex() {
    const PetModel& pets = PetController::getModel();
    std::vector<int> candidates;
    for (int index = 1; index <= pets.getPetCount(); ++index) {
        const auto pet = pets.getPetInfoByIndex(index);
        if (pet && (pet->isBattlePet() || pet->getState() == PetConst::PetState::Combine) && pet->getCanUpLevel())
            candidates.push_back(index);
    }
    // With a lower level on one side and a higher quality on the other, the test holds both ways.
    // It is no strict weak ordering, so std::sort cannot replace this sort.
    Common::bubbleSort(candidates, [&pets](int firstIndex, int secondIndex) {
        const auto first = pets.getPetInfoByIndex(firstIndex);
        const auto second = pets.getPetInfoByIndex(secondIndex);
        return first->getLevel() < second->getLevel() || first->getQuality() > second->getQuality();
    });
    return candidates.empty() ? 0 : candidates.front();
}

// Offers at most one artifact: the first whose medal is known and for which getIsWare is false.
void ItemPrompts::checkArtifact() {
    removeKind(PromptKind::Artifact);
    for (const Item& item : BagModel::get().getBagItemListByType(BagDefine::ItemType::Artifact)) {
        const auto medal = PetController::getModel().getArtifactVo(item->getEffectParam(1).value_or(0));
        if (medal && !medal->getIsWare()) return showPropsNotification({item});
    }
}
