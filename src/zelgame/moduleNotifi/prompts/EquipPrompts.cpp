// Offers equipment that beats what is worn, and counts what is only worth decomposing.
#include <algorithm>

#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/moduleNotifi/prompts/ItemPrompts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

constexpr int PET_EQUIP_TYPES = 6;

// The list must not be empty, as the end iterator would be dereferenced. The reference points into
// the list and is valid only as long as it; among equals the first wins.
const Item& strongestOf(const ItemList& pieces) {
    return *std::ranges::max_element(pieces, {}, [](const Item& piece) { return piece->getFight(); });
}

// Equal strength counts too. Against a fight of 100, bound pieces of 80 and 100 give 2, while a
// bound 120 and an unbound 80 add nothing.
int countBoundUpTo(const ItemList& pieces, std::int64_t fight) {
    return static_cast<int>(std::ranges::count_if(
        pieces, [fight](const Item& piece) { return piece->ifBind() && piece->getFight() <= fight; }));
}

}  // namespace

// Starts over from the bag: the count is reset and the old prompts are dropped before the slots
// are gone through, so repeated calls do not add up.
void ItemPrompts::checkRoleEquipList() {
    BagModel& bag = BagModel::get();
    std::map<int, ItemList> bySlot;
    for (const Item& piece : bag.getPlayerEquipInDepot()) {
        if (piece->getMinlv() <= MainPlayData::get().getLevel()) bySlot[piece->getSubtype()].push_back(piece);
    }
    bag.canDecomposeEquipCount = 0;
    removeKind(PromptKind::PlayerEquip);
    for (const auto& [slot, pieces] : bySlot) {
        const Item worn = bag.getPlayerEquipOnBodyByPos(slot);
        if (worn) bag.canDecomposeEquipCount += countBoundUpTo(pieces, worn->getFight());
        // An empty slot takes the strongest piece whatever its fight; a filled one needs a
        // strictly stronger piece.
        if (const Item& best = strongestOf(pieces); !worn || worn->getFight() < best->getFight())
            showPropsNotification({best});
    }
    checkBagDecomposeRedHot();
}

// Adds to the count instead of rebuilding it. The pieces must be at least one and all of one slot,
// because only the best one's subtype is looked up.
void ItemPrompts::onPlayerEquipArrival(ItemList pieces) {
    BagModel& bag = BagModel::get();
    const Item best = strongestOf(pieces);
    const Item worn = bag.getPlayerEquipOnBodyByPos(best->getSubtype());
    const std::int64_t wornFight = worn ? worn->getFight() : 0;
    bag.canDecomposeEquipCount += countBoundUpTo(pieces, wornFight);
    if (!best->ifBind() || best->getFight() <= wornFight) return;

    auto& entries = _waitNotifiList.entries;
    if (!entries.empty()) {
        const auto weaker = std::find_if(entries.rbegin(), entries.rend(), [&best](const GetPropNotifiEntry& entry) {
            return promptKindOf(*entry.data) == PromptKind::PlayerEquip && entry.data->getFight() < best->getFight();
        });
        if (weaker == entries.rend()) return;
        // A reverse iterator's base() lies one past its element, so stepping on first yields the
        // element itself: for index 2, base() is 3 and next(weaker).base() is 2.
        entries.erase(std::next(weaker).base());
        ++bag.canDecomposeEquipCount;
    }
    showPropsNotification({best});
}

void ItemPrompts::checkPetEquipList() {
    // Has to be zero before offerPetEquip, which raises it piece by piece.
    BagModel::get().canDecomposePetEquipCount = 0;
    removeKind(PromptKind::PetEquip);
    offerPetEquip(BagModel::get().getBagItemListByType(BagDefine::ItemType::PetEquip));
    checkBagDecomposeRedHot();
}

void ItemPrompts::removeAllPetEquipAndReCheck() {
    checkPetEquipList();
    // Updates an open popup at once instead of waiting for the next frame, as removeNotifi does.
    adjustViewShowData();
}

void ItemPrompts::offerPetEquip(ItemList pieces) {
    // Groups by type with the strongest first, since the fight is negated: 80 comes before 50. The
    // id settles ties, so the order is the same on each run.
    std::ranges::sort(pieces, {}, [](const Item& piece) {
        return std::tuple(piece->getSubtype(), -piece->getFight(), piece->getId());
    });
    for (const Item& piece : pieces) checkPropIsPetEquip(piece);
}

// Prompts only when the lookup names a pet without a piece of this type and that pet has the level
// for it. The count for decomposing is decided separately, by isBatterEquip.
void ItemPrompts::checkPropIsPetEquip(const Item& piece) {
    const auto worst = PetController::get().getWorstEquipOnPet(piece->getSubtype());
    if (!worst.equip && worst.petVo && piece->getMinlv() <= worst.petVo->getLevel()) {
        showPropsNotification({.data = piece, .pet = worst.petVo, .index = worst.index, .id = worst.petVo->getId()});
    }
    if (!BagController::get().isBatterEquip(*piece)) ++BagModel::get().canDecomposePetEquipCount;
}

void ItemPrompts::checkBagDecomposeRedHot() {
    fireGlobalEvent(Event::BAG_CAN_DECOMPOSE_RED_DOC{BagModel::get().checkCanShowBagDecomposeRedDoc()});
    fireGlobalEvent(Event::BagBtnRedDoc{});
    // One type without a worn piece ends the method and leaves the Pet_Equip_Promt line alone; it
    // is withdrawn only when all six types have one.
    for (int type = 1; type <= PET_EQUIP_TYPES; ++type) {
        if (!PetController::get().getWorstEquipOnPet(type).equip) return;
    }
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Pet_Equip_Promt, .show = false});
}
