/*
 * Keeps four indexes over the same items in step, with add and remove as the paths that change
 * single entries.
 */
#include "zelgame/bag/model/ItemStore.h"

void ItemStore::add(const Item& item) {
    // The earlier item of this id may lie under another template, type or slot, where its entry
    // would otherwise stay behind.
    remove(item->itemId);
    _byId[item->itemId] = _byTid[item->itemTid][item->itemId] = _byType[item->getType()][item->itemId] = item;
    _bySlot[item->pos] = item;
}

Item ItemStore::remove(ItemId id) {
    const Item item = find(id);
    if (!item) return nullptr;
    _byId.erase(id);
    _byTid[item->itemTid].erase(id);
    _byType[item->getType()].erase(id);
    // When two items change places, the other may have moved in already.
    if (at(item->pos) == item) _bySlot.erase(item->pos);
    return item;
}

void ItemStore::clear() {
    // Timers are ended while the items can still be reached through the index.
    for (const auto& [id, item] : _byId) item->removeExpTimer();
    *this = {};
}

Item ItemStore::find(ItemId id) const {
    const auto found = findIn(_byId, id);
    return found ? *found : nullptr;
}

Item ItemStore::at(int slot) const {
    const auto found = findIn(_bySlot, slot);
    return found ? *found : nullptr;
}

// The shared empty group lets a lookup return a reference without creating an entry for an unknown
// key.
const ItemStore::ById& ItemStore::groupOf(const std::map<int, ById>& groups, int key) {
    static const ById NONE;
    const auto group = findIn(groups, key);
    return group ? *group : NONE;
}
