// What the items that leave the bag, change in it or arrive do to the prompts.
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/prompts/ItemPrompts.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"

namespace {

constexpr int SUBTYPE_WEARABLE_ARTIFACT = 1;

/// The kind whose full check a change of this item calls for; the other kinds have none.
PromptKind kindToRecheck(const PropsVo& item) {
    // Other has no branch in runChecks, so an artifact of another subtype causes no checkArtifact.
    const PromptKind kind = promptKindOf(item);
    return kind == PromptKind::Artifact && item.getSubtype() != SUBTYPE_WEARABLE_ARTIFACT ? PromptKind::Other : kind;
}

// Equipment is judged against what is worn, not by template, so the callers keep it out of their
// template handling.
bool isEquipKind(PromptKind kind) {
    return kind == PromptKind::PlayerEquip || kind == PromptKind::PetEquip;
}

}  // namespace

// Only the step materials make use of withVoice. A card that cannot be used also withdraws the
// cards already waiting, and checkLvUpProp searches the bag itself instead of taking this item.
// Books get nothing here because their check runs once for the whole batch, in runChecks or
// bagUpdateAddNotifi.
void ItemPrompts::offer(const Item& item, bool withVoice) {
    switch (const PromptKind kind = promptKindOf(*item)) {
        case PromptKind::Card:
            if (checkCanUseGirlCard()) return showPropsNotification({item});
            removeKind(kind);
            break;
        case PromptKind::Dress:
        case PromptKind::Appearance:
        case PromptKind::Gem:
            if (isWorthUsing(*item)) showPropsNotification({item});
            break;
        case PromptKind::MountMaterial:
        case PromptKind::WingMaterial: offerStepMaterial(kind, withVoice); break;
        case PromptKind::LevelUp: checkLvUpProp(); break;
        case PromptKind::ExpBook: break;
        default:
            if (checkPropCanBatchUse(*item)) showPropsNotification({item});
    }
}

// Offers what is left of a template after a change; when the bag holds none any more, nothing is
// offered.
void ItemPrompts::offerStock(const PropsVo& sample) {
    const Item held = BagModel::get().getItemByTid(sample.getTid());
    if (!held) return;
    // A copy of one that is still held, so that the popup uses an item which exists.
    const Item stock = held->clone();
    // The popup entry carries the count for the template, not that of the one stack found.
    stock->cnt = BagModel::get().getCntByItemTId(sample.getTid());
    offer(stock);
}

// Each check runs at most once per update, however many items of its kind changed. Cards are only
// withdrawn here, not offered.
void ItemPrompts::runChecks(const Kinds& kinds) {
    if (kinds.contains(PromptKind::ExpBook)) checkPetExpBook();
    if (kinds.contains(PromptKind::PlayerEquip)) checkRoleEquipList();
    if (kinds.contains(PromptKind::PetEquip)) checkPetEquipList();
    if (kinds.contains(PromptKind::Artifact)) checkArtifact();
    if (kinds.contains(PromptKind::Card) && !checkCanUseGirlCard()) removeKind(PromptKind::Card);
}

void ItemPrompts::bagUpdateRemoveNotifi(const ItemList& removed) {
    Kinds touched;
    for (const Item& item : removed) {
        touched.insert(kindToRecheck(*item));
        const PromptKind kind = promptKindOf(*item);
        // The prompts for equipment are rebuilt from the bag in runChecks, so there is nothing to
        // withdraw piece by piece.
        if (isEquipKind(kind)) continue;
        const bool wasWaiting = removeTemplate(item->getTid());
        // Runs even if no pill was waiting, since checkLvUpProp also shows or hides the line in
        // the notification list.
        if (kind == PromptKind::LevelUp) {
            checkLvUpProp();
        } else if (wasWaiting) {
            offerStock(*item);
        }
    }
    runChecks(touched);
}

void ItemPrompts::bagUpdateUpdateNotifi(const std::vector<ItemId>& changedIds) {
    Kinds touched;
    std::set<int> seenTemplates;
    for (const ItemId id : changedIds) {
        const Item item = BagModel::get().getUnitByItemId(id);
        if (!item) continue;
        touched.insert(kindToRecheck(*item));
        // An item that does not stack is matched by its own id, so other copies of the same
        // template keep their prompts.
        if (item->getMaxnum() <= 1) {
            // The offer covers the template's whole count, so further changed stacks of it add
            // nothing.
            removeNotifi([id](const PropsVo& waiting) { return waiting.getId() == id; });
        } else if (seenTemplates.insert(item->getTid()).second) {
            const bool wasIdle = _waitNotifiList.entries.empty();
            // A template that was not waiting is offered only if the queue was empty; otherwise a
            // changed count adds no prompt.
            if (removeTemplate(item->getTid()) || wasIdle) offerStock(*item);
        }
    }
    runChecks(touched);
}

// Sorts the arrivals into groups first, so that equipment can be compared per slot and the checks
// for books and artifacts run once after the loop.
void ItemPrompts::bagUpdateAddNotifi(const BagRefreshInfo& change) {
    if (change.addIdList.empty()) return;
    std::map<int, ItemList> playerPiecesBySlot;
    ItemList petPieces;
    std::map<int, std::pair<Item, std::int64_t>> addedByTemplate;
    // Walks by index because addIdNumList runs parallel to addIdList; at() throws if it is
    // shorter.
    for (std::size_t i = 0; i < change.addIdList.size(); ++i) {
        const Item item = BagModel::get().getUnitByItemId(change.addIdList[i]);
        if (!item) continue;
        const PromptKind kind = promptKindOf(*item);
        if (kind == PromptKind::PetEquip) petPieces.push_back(item);
        if (kind == PromptKind::PlayerEquip && item->getMinlv() <= MainPlayData::get().getLevel())
            playerPiecesBySlot[item->getSubtype()].push_back(item);
        if (!isEquipKind(kind)) addedByTemplate[item->getTid()] = {item, change.addIdNumList.at(i)};
    }

    ItemList books;
    bool hasArtifact = false;
    for (const auto& [tid, arrival] : addedByTemplate) {
        const auto& [item, added] = arrival;
        // The older prompt goes first, so that the offer for the new arrival does not stand beside
        // it.
        removeTemplate(tid);
        // An added count of 0 falls back on the stack: 0 added with 5 in the stack passes 5.
        onArrival(item, added != 0 ? added : item->cnt);
        if (promptKindOf(*item) == PromptKind::ExpBook) books.push_back(item);
        hasArtifact |= kindToRecheck(*item) == PromptKind::Artifact;
    }
    if (!books.empty()) checkPetExpBook(books);
    if (hasArtifact) checkArtifact();
    for (const auto& [slot, pieces] : playerPiecesBySlot) onPlayerEquipArrival(pieces);
    offerPetEquip(petPieces);
    checkBagDecomposeRedHot();
}

// An item marked for automatic use never gets a prompt: it is either used through a request, for
// the added count, or left in the bag when it is expired or above the player's level.
void ItemPrompts::onArrival(const Item& item, std::int64_t added) {
    const PromptKind kind = promptKindOf(*item);
    if (kind == PromptKind::Card) return onCardArrival(item, added);
    if (item->getIsAutoUse()) {
        if (checkPropCanAutoUse(*item)) BagController::get().reqBagUseById(item->getId(), added);
    } else if (kind == PromptKind::Fireworks && !item->getFastuse()) {
        NewYearActivityController::get().openFireworksUseView();
    } else {
        offer(item, true);
    }
}
