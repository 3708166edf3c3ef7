/*
 * Keeps the two indexes, by number and by text, that lead from a key to a row's position.
 */
#include "core/managers/Table.h"

TableBase::~TableBase() = default;

bool TableBase::addKey(std::int64_t key, std::size_t index) {
    // A repeated key keeps its first position and returns false, which makes the load fail.
    return _indexByNumber.try_emplace(key, index).second;
}

bool TableBase::addKey(std::string_view key, std::size_t index) {
    // Only the view is stored, so the key's characters must stay in place as long as the table.
    return _indexByText.try_emplace(key, index).second;
}

std::size_t TableBase::indexOf(std::int64_t key) const {
    const Ptr index = findIn(_indexByNumber, key);
    return index ? *index : NO_ROW;
}

std::size_t TableBase::indexOf(std::string_view key) const {
    const Ptr index = findIn(_indexByText, key);
    return index ? *index : NO_ROW;
}
