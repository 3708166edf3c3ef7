// The client's copy of what the player holds: the bag, the warehouse and the worn equipment.
#pragma once

#include "core/mvc/BaseModel.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/ItemStore.h"
#include "zelgame/bag/model/WornStrength.h"

/// A lookup that finds nothing gives an empty item or list. `kind` is a BagDefine::BagType.
class BagModel : public BaseModel, public WornStrength {
public:
    static constexpr int BAG = BagDefine::BagType::BAG;

    static BagModel& get() { return ModelManager::getModel<BagModel>(); }

    /// An item of an unknown template is reported and left out.
    void initBag(int kind, int capacity, const std::vector<ItemRecord>& records);
    void updateBag(const SC_BAG_UPDATE& packet);
    void clearData();
    /// Set by every update; the bag window clears it when it has caught up.
    void setDirtyTag(bool isDirty) { _isDirty = isDirty; }
    bool getDirtyTag() const { return _isDirty; }
    void refreshPetSkillChp() const;

    Item getUnitByItemId(ItemId id) const { return getItemById(id); }
    Item getItemById(ItemId id, int kind = BAG) const { return store(kind).find(id); }
    /// Any one of that template.
    Item getItemByTid(int tid, int kind = BAG) const;
    const ItemStore::ById& getAllItemByTid(int tid, int kind = BAG) const { return store(kind).ofTemplate(tid); }
    std::vector<ItemId> getItemIdByItemTId(int tid, int kind = BAG) const;
    const std::map<int, Item>& getBagByType(int kind) const { return store(kind).bySlot(); }
    const std::map<int, ItemStore::ById>& getBagItemList() const { return store(BAG).byType(); }
    ItemList getBagItemListByType(int type) const;
    ItemList getItemByTypeAndSubType(int type, int subtype) const;
    /// The bag's come in the order in which its window shows them.
    ItemList getItemByTab(int kind, int tab) const;
    ItemList getDressList() const { return getBagItemListByType(BagDefine::ItemType::DRESS); }
    Item getDressById(ItemId id) const;
    int getCapacity(int kind = BAG) const { return store(kind).capacity; }
    int getBagItemCount() const { return static_cast<int>(store(BAG).all().size()); }
    static bool isVirtualItem(int tid);

    /// A currency is counted from the player's record, and what has expired not at all.
    std::int64_t getCntByItemTId(int tid, int kind = BAG) const { return count(tid, std::nullopt, kind); }
    std::int64_t getCntByItemTIdAndBind(int tid, int isBind, int kind = BAG) const { return count(tid, isBind, kind); }
    std::int64_t getNoBindCntByItemTId(int tid, int kind = BAG) const { return count(tid, 0, kind); }
    std::int64_t getBagPetSkillChipNum() const { return getCntByItemTId(BagDefine::BAG_PETSKILLCHIP_ITEM_ID); }
    static bool isItemCountChangedInBag(const BagRefreshInfo& change, int tid);

    Item getPlayerEquipOnBodyByPos(int slot) const { return store(BagDefine::BagType::EQUIP).at(slot); }
    ItemList getPlayerEquipOnBody() const;
    int getPlayerEquipCountOnBody() const { return static_cast<int>(getPlayerEquipOnBody().size()); }
    ItemList getPlayerEquipInDepot() const { return getBagItemListByType(BagDefine::ItemType::PlayerEquip); }
    ItemList getPlayerEquipInDepotByType(int slot) const {
        return getItemByTypeAndSubType(BagDefine::ItemType::PlayerEquip, slot);
    }
    /// Subtype 0 gives all.
    ItemList getPetEquipmentListByType(int subtype, int type = BagDefine::ItemType::PetEquip) const;
    ItemList getEquipmentExpBookList() const { return getBagItemListByType(BagDefine::ItemType::EQUIP_EXP_BOOK); }
    std::int64_t getPlayerEquipBaseFight() const;
    std::int64_t getPlayerEquipRandomFight() const;

    // The gems of all stores.
    ItemList getGemListByTid(int tid) const;
    bool getHasGem(int tid) const { return !getGemListByTid(tid).empty(); }
    std::int64_t getGemNumByTid(int tid) const;

    /// Nearly full.
    bool getBagIsFull() const;
    bool bagIsFull() const { return getBagItemCount() >= getCapacity(); }
    bool checkCanShowBagDecomposeRedDoc() const;
    bool checkHasChooseAward() const;
    bool checkQingyuanBoxReddot() const;
    /// Whether it is one of the items that can be exchanged once they have expired.
    static bool getSpecialItem(int tid);

    // How much of the bag's equipment is worse than what is worn, as the item-gain prompts have counted.
    int canDecomposeEquipCount = 0;
    int canDecomposePetEquipCount = 0;

private:
    /// These throw for an unknown kind.
    const ItemStore& store(int kind) const;
    ItemStore& store(int kind);
    std::int64_t count(int tid, std::optional<int> isBind, int kind) const;
    void applyUpdate(const ItemRecord& record, BagRefreshInfo& change);
    static void announce(const BagRefreshInfo& change);

    std::array<ItemStore, BagDefine::BagType::EQUIP> _stores;
    bool _isDirty = false;
};
