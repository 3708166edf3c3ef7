// The door to the data tables. Each table's own header, "schema/<file>.h", adds its named getters to this namespace.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/managers/Table.h"
#include "platform/base/Ptr.h"

namespace ConfigManager {

namespace detail {

const TableBase& getTable(std::string_view name, std::string_view rowForm);
[[noreturn]] void throwMissingRow(std::string_view tableName, std::int64_t key);
[[noreturn]] void throwMissingRow(std::string_view tableName, std::string_view key);

}  // namespace detail

/// A table by a name that comes from data or from the server. Throws unless a table of that name is declared with
/// this row form.
template <class Row>
const Table<Row>& getConfig(std::string_view name) {
    return static_cast<const Table<Row>&>(detail::getTable(name, Row::ROW_FORM));
}

template <class Row>
Ptr<const Row> getConfig(std::string_view name, typename Row::TableKey key) {
    return getConfig<Row>(name).find(key);
}

template <class Row>
const Table<Row>& getConfig(TableName<Row> table) {
    return getConfig<Row>(table.name);
}

template <class Row>
Ptr<const Row> getConfig(TableName<Row> table, typename Row::TableKey key) {
    return getConfig(table).find(key);
}

/// Loads the tables that play needs at once, so that no window stalls on them. Stops at the first that throws.
void preloadConfigs();

}  // namespace ConfigManager

template <class Row>
const Table<Row>& conf(TableName<Row> table) {
    return ConfigManager::getConfig(table);
}

/// A row that must exist: a missing one throws, unless `quiet` is set.
template <class Row>
Ptr<const Row> confById(TableName<Row> table, typename Row::TableKey key, bool quiet = false) {
    const Ptr<const Row> row = conf(table).find(key);
    if (!row && !quiet) ConfigManager::detail::throwMissingRow(table.name, key);
    return row;
}
