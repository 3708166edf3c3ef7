// A small map that is fixed at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "platform/base/Ptr.h"

// Keeps a few pairs or bare keys in a plain array and searches it from front to back, so a key
// needs only ==, and the first of two equal keys wins. The map's other lookups rest on find, which
// points into the array.
template <class Key, class Value, std::size_t SIZE>
struct ConstMap {
    std::array<std::pair<Key, Value>, SIZE> entries;

    constexpr Ptr<const Value> find(Key key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    constexpr bool contains(Key key) const { return static_cast<bool>(find(key)); }
    // Returns a copy; without a fallback, an absent int reads as 0, just like a stored 0.
    constexpr Value valueOr(Key key, Value fallback = {}) const {
        const Value* value = find(key).get();
        return value ? *value : fallback;
    }

    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
};

template <class Key, class Value, std::size_t SIZE>
constexpr ConstMap<Key, Value, SIZE> constMap(const std::pair<Key, Value> (&entries)[SIZE]) {
    return {std::to_array(entries)};
}

/// Its counterpart without values.
template <class Key, std::size_t SIZE>
struct ConstSet {
    std::array<Key, SIZE> keys;

    constexpr bool contains(Key key) const {
        for (const Key& held : keys) {
            if (held == key) return true;
        }
        return false;
    }

    constexpr auto begin() const { return keys.begin(); }
    constexpr auto end() const { return keys.end(); }
};

// SIZE is deduced from the braced list, so that list needs at least one key.
template <class Key, std::size_t SIZE>
constexpr ConstSet<Key, SIZE> constSet(const Key (&keys)[SIZE]) {
    return {std::to_array(keys)};
}
