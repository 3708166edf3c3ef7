// A pool that hands used objects out again. It owns all that it has made.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <unordered_map>
#include <vector>

#include "platform/base/Ptr.h"

template <class Item>
class CollectPool {
public:
    using Visitor = std::function<void(Item&)>;

    CollectPool(std::function<std::unique_ptr<Item>()> make, Visitor onDelete, Visitor onFree)
        : _make(std::move(make)), _onDelete(std::move(onDelete)), _onFree(std::move(onFree)) {}

    /// The item freed last, or a new one.
    Item& create(std::source_location caller = std::source_location::current()) {
        if (_freeList.empty()) _freeList.push_back(_itemList.emplace_back(_make()).get());
        Item* const item = _freeList.back();
        _freeList.pop_back();
        if (_isTracing) _createTraces[item] = caller;
        return *item;
    }

    /// Once for each `create`.
    void free(Item& item) {
        _onFree(item);
        _freeList.push_back(&item);
    }

    /// Deletes every item, also those in use.
    void clear() {
        foreachItem(_onDelete);
        _createTraces.clear();
        _freeList.clear();
        _itemList.clear();
    }

    /// In the order made.
    void foreachItem(const Visitor& visit) {
        for (const auto& item : _itemList) visit(*item);
    }

    int getItemNum() const { return static_cast<int>(_itemList.size()); }
    int getFreeNum() const { return static_cast<int>(_freeList.size()); }

    /// While on, the pool remembers who took each item, to find those that never come back.
    void setTrace(bool isTracing) { _isTracing = isTracing; }
    Ptr<const std::source_location> getCreateTrace(const Item& item) const { return findIn(_createTraces, &item); }

private:
    std::function<std::unique_ptr<Item>()> _make;
    Visitor _onDelete;
    Visitor _onFree;
    std::vector<std::unique_ptr<Item>> _itemList;
    std::vector<Item*> _freeList;
    std::unordered_map<const Item*, std::source_location> _createTraces;
    bool _isTracing = false;
};
