// The items of one store, found by id, template, type and slot. The indexes cannot disagree: only this changes them.
#pragma once

#include <map>

#include "zelgame/props/model/vo/PropsVo.h"

class ItemStore {
public:
    using ById = std::map<ItemId, Item>;

    /// Takes the place of an item of the same id.
    void add(const Item& item);
    /// Gives the item; empty when there is none.
    Item remove(ItemId id);
    /// Ends the items' expiry timers too.
    void clear();

    Item find(ItemId id) const;
    Item at(int slot) const;
    const ById& all() const { return _byId; }
    const ById& ofTemplate(int tid) const { return groupOf(_byTid, tid); }
    const ById& ofType(int type) const { return groupOf(_byType, type); }
    const std::map<int, ById>& byType() const { return _byType; }
    const std::map<int, Item>& bySlot() const { return _bySlot; }

    int capacity = 0;

private:
    static const ById& groupOf(const std::map<int, ById>& groups, int key);

    ById _byId;
    std::map<int, ById> _byTid;
    std::map<int, ById> _byType;
    std::map<int, Item> _bySlot;
};
