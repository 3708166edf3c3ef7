// How the packets change the stores.
#include "zelgame/bag/model/BagModel.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "texts/items.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetEvents.h"

namespace {

bool hasTemplate(const ItemRecord& record) {
    if (ConfigManager::getItemData(record.tid)) return true;
    log_error("can't find the item:{}", record.tid);
    return false;
}

}  // namespace

const ItemStore& BagModel::store(int kind) const {
    return nth(_stores, kind);
}

ItemStore& BagModel::store(int kind) {
    return nth(_stores, kind);
}

// Replaces the store's whole content. Records with a count of 0 or less are skipped before the
// template check, so they are not logged.
void BagModel::initBag(int kind, int capacity, const std::vector<ItemRecord>& records) {
    ItemStore& items = store(kind);
    items.clear();
    items.capacity = capacity;
    for (const ItemRecord& record : records) {
        if (record.count > 0 && hasTemplate(record)) items.add(PropsVo::fromServer(record));
    }
    // Done before the event, so its listeners already find the new chip number.
    refreshPetSkillChp();
    fireGlobalEvent(Event::BAG_INIT{});
}

void BagModel::updateBag(const SC_BAG_UPDATE& packet) {
    ItemStore& items = store(packet.bag_kind);
    _isDirty = true;
    BagRefreshInfo change{packet.bag_kind, &packet};
    for (const ItemDeletion& deletion : packet.deletions) {
        const Item item = items.find(deletion.id);
        // Only a deletion that covers the whole stack acts here. Taking 3 from a stack of 5
        // changes nothing in this loop; the new count has to come as an update record.
        if (item && deletion.num >= item->cnt) change.delList.push_back(items.remove(deletion.id));
    }
    for (const ItemRecord& record : packet.updates) {
        // Records without a slot or an id are passed over, and the item held, if any, stays as it
        // was.
        if (record.pos != 0 && record.id != 0 && hasTemplate(record)) applyUpdate(record, change);
    }
    // Waits for both loops, because an update with a count of 0 also adds to the removed items.
    for (const Item& removed : change.delList) removed->removeExpTimer();
    announce(change);
    refreshPetSkillChp();
    fireGlobalEvent(Event::BagBtnRedDoc{});
}

void BagModel::applyUpdate(const ItemRecord& record, BagRefreshInfo& change) {
    // Taken out first, since its slot or its template may change.
    const Item held = store(change.bagType).remove(record.id);
    if (record.count <= 0) {
        if (held) change.delList.push_back(held);
        return;
    }
    // Must be worked out before parseServerData, as a held item is the same object that the record
    // then overwrites. From 5 to 8 the rise is 3; from 5 to 4 it is -1, which counts as a refresh
    // with addNum 0.
    const std::int64_t rise = record.count - (held ? held->cnt : 0);
    const Item item = held ? held : makeShared<PropsVo>(record.tid);
    item->parseServerData(record);
    store(change.bagType).add(item);
    // What this update added; an earlier gain of the stack would be announced again.
    item->addNum = std::max<std::int64_t>(rise, 0);
    if (rise > 0) {
        change.addIdList.push_back(record.id);
        change.addIdNumList.push_back(rise);
    } else {
        change.refreshIdList.push_back(record.id);
    }
    // The events below are for new items only; a larger stack is reported through the lists in
    // announce.
    if (held) return;
    item->isNew = true;
    // The item is already in its store, but later records of the same packet are not yet applied.
    fireGlobalEvent(Event::BagAddItem{item});
    if (item->getType() != BagDefine::ItemType::PetEquip) return;
    fireGlobalEvent(Event::AddPetEquip{record.id});
    fireGlobalEvent(Event::RefreshPetRedDoc{});
}

void BagModel::announce(const BagRefreshInfo& change) {
    if (change.bagType == BagDefine::BagType::EQUIP) fireGlobalEvent(Event::EquipRefresh{change});
    // Changes to the warehouse end here without an event of their own.
    if (change.bagType != BAG) return;
    const auto fire = [](int logText, const auto& event) {
        log_info("{}", lang(logText));
        fireGlobalEvent(event);
    };
    if (!change.delList.empty()) fire(text::BagItemsRemoved, Event::BagDel{change.delList});
    if (!change.addIdList.empty()) fire(text::BagItemsAdded, Event::BagAdd{change.addIdList});
    if (!change.refreshIdList.empty()) fire(text::BagItemsUpdated, Event::BagUpdate{change.refreshIdList});
    // Sent for every bag update, even with all three lists empty, and after the narrower events.
    fireGlobalEvent(Event::BagRefresh{change});
}

void BagModel::clearData() {
    for (ItemStore& items : _stores) items.clear();
    // These counts describe items that are now gone.
    canDecomposeEquipCount = canDecomposePetEquipCount = 0;
    _isDirty = true;
}

void BagModel::refreshPetSkillChp() const {
    MainPlayData::get().setBagPetSkillChip(getBagPetSkillChipNum());
}
