/*
 * Turns the server's item records into worn items and keeps them in maps: the ordinary and the
 * reborn set by subtype, the awakening items by template. rebuildGear empties these maps and
 * refills them from a whole record, while the wear and take-off methods change one item at a time.
 * Records pass through parseWornItem first, so an unknown template is logged and never reaches a
 * map.
 */
#include "zelgame/pet/model/vo/PetGear.h"

#include "platform/base/Log.h"
#include "protocol/PetRecords.h"

namespace {

Item parseWornItem(const ItemRecord& record) {
    if (ConfigManager::getItemData(record.tid)) return PropsVo::fromServer(record);
    log_warn("a pet's equipment has the unknown template {}", record.tid);
    return nullptr;
}

// The subtype is the key, so a new item replaces the worn one of the same subtype. Null is refused
// here, which lets rebuildGear pass on whatever parseWornItem gives and lets takeOffEquip use the
// stored items unchecked.
bool wearInSlot(std::map<int, Item>& worn, const Item& item) {
    if (!item) return false;
    if (PetConst::getPosBySubtype(item->getSubtype()) == 0) {
        log_warn("a pet has no slot for item {}", item->getTid());
        return false;
    }
    worn[item->getSubtype()] = item;
    return true;
}

}  // namespace

void PetGear::rebuildGear(const PetRecord& record) {
    _equipment.clear();
    _rebornEquipment.clear();
    awakenEquipList.clear();
    // A record that cannot be worn is skipped; the ones after it are still read.
    for (const ItemRecord& item : record.equip_list) wearInSlot(_equipment, parseWornItem(item));
    for (const ItemRecord& item : record.rein_equip_list) wearInSlot(_rebornEquipment, parseWornItem(item));
    for (const ItemRecord& item : record.awaken_equip_list) wearAwakenEquip(item);

    awakenLv = record.awaken_lv;
    awakenFight = record.awaken_fight;
    updateAwakenAttrList(record.awaken_attr);
    updateSpellArrayInfo(record.spell_array_info);
}

bool PetGear::wareEquip(const ItemRecord& record) {
    const Item item = parseWornItem(record);
    if (!item) return false;
    if (!item->isPetEquip()) {
        log_warn("item {} is no equipment for a pet", record.tid);
        return false;
    }
    return wearInSlot(item->getType() == BagDefine::ItemType::PetRebornEquip ? _rebornEquipment : _equipment, item);
}

bool PetGear::takeOffEquip(const ItemRecord& record) {
    const auto row = ConfigManager::getItemData(record.tid);
    auto& worn = row && row->type == BagDefine::ItemType::PetRebornEquip ? _rebornEquipment : _equipment;
    // The match is by the item's own id, not by subtype: when another item of that subtype has
    // already taken the slot, that one stays and the call gives false.
    if (std::erase_if(worn, [&](const auto& slot) { return slot.second->getId() == record.id; }) > 0) return true;
    log_warn("a pet does not wear item {}", record.id);
    return false;
}

bool PetGear::wearAwakenEquip(const ItemRecord& record) {
    const Item item = parseWornItem(record);
    // Two records of one template share one entry, and the later one stays.
    if (item) awakenEquipList[record.tid] = item;
    return static_cast<bool>(item);
}

const std::map<int, Item>& PetGear::getEquipments(int itemType) const {
    return itemType == BagDefine::ItemType::PetRebornEquip ? _rebornEquipment : _equipment;
}

// Null when nothing of that subtype is worn in the chosen set.
Item PetGear::getEquipmentByType(int subtype, int itemType) const {
    return PetAttrs::valueOr0(getEquipments(itemType), subtype);
}

Item PetGear::getEquipmentByEquipType(int subtype, int set) const {
    return PetAttrs::valueOr0(set == PetConst::RebirthXF ? _rebornEquipment : _equipment, subtype);
}

int PetGear::getEquipCount(int itemType) const {
    return static_cast<int>(getEquipments(itemType).size());
}

void PetGear::updateAwakenAttrList(const std::vector<AttrEntry>& list) {
    for (const AttrEntry& entry : list) _awakenAttrList[entry.type] = entry.value;
}

void PetGear::updateSpellArrayInfo(const PetSpellArrayInfo& info) {
    // A record without an array state is of a pet that has not raised it: it keeps the first state.
    if (info.id == 0) return;
    _spellId = info.id;
    _spellStep = info.step;
    _spellLevel = info.level;
}
