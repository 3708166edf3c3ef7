// What features ask of the stores.
#include <algorithm>
#include <tuple>

#include "protocol/PropsProtocol.h"
#include "schema/equip_data.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"
#include "zelgame/mountFlyUp/model/constData/MountFlyUpDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace {

// Free slots at or below which getBagIsFull already says yes.
constexpr int NEARLY_FULL_SLOTS = 5;
constexpr int MANY_TO_DECOMPOSE = 10;
constexpr int CRAMPED_SLOTS = 10;

template <class Map>
ItemList itemsOf(const Map& items) {
    ItemList list;
    for (const auto& [key, item] : items) list.push_back(item);
    return list;
}

// Copies one amount out of the player's record. An empty result means the template is not one of
// these currencies, which a held amount of 0 must not be confused with.
std::optional<std::int64_t> currencyHeld(int tid) {
    using namespace BagDefine::VirtualItem;
    const MainPlayData& player = MainPlayData::get();
    switch (tid) {
        case Gold: return player.gold;
        case BindGold: return player.bindGold;
        case Fame: return player.fame;
        case Honor: return player.honor;
        case Essence: return player.essence;
        case GuildDonate: return player.guildDonate;
        case Copper: return player.copper;
        default: return std::nullopt;
    }
}

/// Among the places that awakening equipment has, the pieces that can be worn take the first.
void moveWearableForward(ItemList& items) {
    // Other item types keep their exact places, since both the copying out and the writing back
    // below go by this one test.
    const auto isAwaken = [](const Item& item) { return item->getType() == BagDefine::ItemType::Awaken; };
    ItemList pieces;
    std::ranges::copy_if(items, std::back_inserter(pieces), isAwaken);
    // The partition is stable, so wearable pieces keep their order among themselves, and so do the
    // rest.
    std::ranges::stable_partition(
        pieces, [](const Item& item) { return ModelManager::getModel<PetModel>().judgeEquipCanWear(item->itemTid); });
    auto next = pieces.begin();
    // Hands the reordered pieces back into the awakening places from front to back. With A1, X,
    // A2, A3 and only A3 wearable, the list becomes A3, X, A1, A2. The pieces number exactly as
    // many as the places, so next cannot run past the end.
    for (Item& item : items) {
        if (isAwaken(item)) item = *next++;
    }
}

}  // namespace

// Prefers the first entry that has not expired and falls back to the first expired one, so a
// caller that cares must still test expiry. Null means that the store holds none of this template.
Item BagModel::getItemByTid(int tid, int kind) const {
    const auto& items = getAllItemByTid(tid, kind);
    const auto usable = std::ranges::find_if(items, [](const auto& entry) { return !entry.second->getIsExpired(); });
    return usable != items.end() ? usable->second : items.empty() ? nullptr : items.begin()->second;
}

std::vector<ItemId> BagModel::getItemIdByItemTId(int tid, int kind) const {
    std::vector<ItemId> ids;
    for (const auto& [id, item] : getAllItemByTid(tid, kind)) ids.push_back(id);
    return ids;
}

ItemList BagModel::getBagItemListByType(int type) const {
    return itemsOf(store(BAG).ofType(type));
}

ItemList BagModel::getItemByTypeAndSubType(int type, int subtype) const {
    ItemList items = getBagItemListByType(type);
    std::erase_if(items, [subtype](const Item& item) { return item->getSubtype() != subtype; });
    return items;
}

// BagTab::ALL lets everything through. Only the bag is sorted; another store comes back in the
// order of its item ids.
ItemList BagModel::getItemByTab(int kind, int tab) const {
    ItemList items = itemsOf(store(kind).all());
    std::erase_if(items, [tab](const Item& item) { return tab != BagDefine::BagTab::ALL && item->getTabid() != tab; });
    if (kind != BAG) return items;
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        // The steps are swapped between the two sides, so sort runs upwards and step downwards:
        // sort 1 step 3 comes before sort 1 step 2, and both come before sort 2.
        return std::tuple(a->getSort(), b->step) < std::tuple(b->getSort(), a->step);
    });
    // Has to follow the sort, because it rearranges only within the order it is given.
    moveWearableForward(items);
    return items;
}

Item BagModel::getDressById(ItemId id) const {
    const Item item = getItemById(id);
    return item && item->getType() == BagDefine::ItemType::DRESS ? item : nullptr;
}

// A template without a config row counts as not virtual.
bool BagModel::isVirtualItem(int tid) {
    const auto row = ConfigManager::getItemData(tid);
    return row && row->type == BagDefine::ItemType::Virtual;
}

// For a currency the amount in the player's record is the answer, and isBind and kind play no
// part. For anything else the stacks in the given store are added up, without the expired ones.
std::int64_t BagModel::count(int tid, std::optional<int> isBind, int kind) const {
    if (const auto amount = currencyHeld(tid); amount && isVirtualItem(tid)) return *amount;
    std::int64_t sum = 0;
    for (const auto& [id, item] : getAllItemByTid(tid, kind)) {
        // With no isBind given, the item's own flag is compared with itself, so bound and unbound
        // stacks both count.
        if (!item->getIsExpired() && isBind.value_or(item->isBind) == item->isBind) sum += item->cnt;
    }
    return sum;
}

// Template 0 and a change that carries no packet both give false. Deletions are searched too,
// since a stack that is used up also changes the count.
bool BagModel::isItemCountChangedInBag(const BagRefreshInfo& change, int tid) {
    const auto isOfTemplate = [tid](const auto& record) { return record.tid == tid; };
    return tid != 0 && change.packet &&
           (std::ranges::any_of(change.packet->updates, isOfTemplate) ||
            std::ranges::any_of(change.packet->deletions, isOfTemplate));
}

ItemList BagModel::getPlayerEquipOnBody() const {
    return itemsOf(getBagByType(BagDefine::BagType::EQUIP));
}

// Subtype 0 stands for every subtype of the type.
ItemList BagModel::getPetEquipmentListByType(int subtype, int type) const {
    return subtype == 0 ? getBagItemListByType(type) : getItemByTypeAndSubType(type, subtype);
}

std::int64_t BagModel::getPlayerEquipBaseFight() const {
    std::int64_t fight = 0;
    for (const Item& item : getPlayerEquipOnBody()) {
        if (const auto row = ConfigManager::getPlayerEquipData(item->itemTid)) fight += row->combatnum;
    }
    return fight;
}

// Adds up the combatnum of each random attribute on each worn piece; an index without a row adds
// nothing.
std::int64_t BagModel::getPlayerEquipRandomFight() const {
    std::int64_t fight = 0;
    for (const Item& item : getPlayerEquipOnBody()) {
        for (const RandomAttr& attr : item->getRandomAttrList()) {
            if (const auto row = ConfigManager::getPetEquipLuckyAttrData(attr.index)) fight += row->combatnum;
        }
    }
    return fight;
}

// Goes through all the stores, not just the bag, and does not test expiry as count does.
ItemList BagModel::getGemListByTid(int tid) const {
    ItemList gems;
    for (const ItemStore& items : _stores) {
        for (const auto& [id, item] : items.ofTemplate(tid)) {
            if (item->getType() == BagDefine::ItemType::Gem) gems.push_back(item);
        }
    }
    return gems;
}

// Adds stack sizes, so two stacks of 3 and 4 give 7.
std::int64_t BagModel::getGemNumByTid(int tid) const {
    std::int64_t sum = 0;
    for (const Item& gem : getGemListByTid(tid)) sum += gem->cnt;
    return sum;
}

// With a capacity of 100, 95 items leave 5 slots and count as full, while 94 do not.
bool BagModel::getBagIsFull() const {
    return getCapacity() - getBagItemCount() <= NEARLY_FULL_SLOTS;
}

// Ten worse pieces are enough by themselves; a single one is enough when at most 10 slots are
// free. One worse piece with 11 free slots gives false. The two counters are read as they stand,
// not counted again here.
bool BagModel::checkCanShowBagDecomposeRedDoc() const {
    const int worse = canDecomposePetEquipCount + canDecomposeEquipCount;
    return worse >= MANY_TO_DECOMPOSE || (worse >= 1 && getCapacity() - getBagItemCount() <= CRAMPED_SLOTS);
}

bool BagModel::checkHasChooseAward() const {
    return std::ranges::any_of(getBagItemListByType(BagDefine::ItemType::Award), [](const Item& item) {
        return item->getEffect() == PropsDefine::PropEffect::ChooseAward;
    });
}

bool BagModel::checkQingyuanBoxReddot() const {
    using namespace LotteryBoxDefine::BoxState;
    return std::ranges::any_of(getBagItemListByType(BagDefine::ItemType::QingYuanBox), [](const Item& box) {
        return !box->getIsExpired() && (box->getTreasureBoxFlag() == UNUSE || box->getTreasureBoxFlag() == FREE);
    });
}

bool BagModel::getSpecialItem(int tid) {
    using namespace MountFlyUpDefine;
    return tid == MOUINT_TID_1 || tid == MOUINT_TID_2 || tid == FEATHER_TID;
}
