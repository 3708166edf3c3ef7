// A loaded data table: const rows in their written order, found by number, by text or by position.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/net/codec/Codec.h"

/// What all tables share, whatever their rows.
class TableBase {
public:
    TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    virtual ~TableBase();

    /// Fills an empty table from its encoded rows; false when one is malformed or repeats a key.
    virtual bool load(const std::vector<std::string_view>& encodedRows) = 0;

protected:
    static constexpr std::size_t NO_ROW = SIZE_MAX;

    bool addKey(std::int64_t key, std::size_t index);
    bool addKey(std::string_view key, std::size_t index);
    std::size_t indexOf(std::int64_t key) const;
    std::size_t indexOf(std::string_view key) const;

private:
    std::unordered_map<std::int64_t, std::size_t> _indexByNumber;
    std::unordered_map<std::string_view, std::size_t> _indexByText;
};

template <class Row>
class Table final : public TableBase {
public:
    using Key = typename Row::TableKey;

    /// The row of a key or, in a table without keys, at a position counted from 1. Empty when there is none.
    Ptr<const Row> find(Key key) const {
        std::size_t index = NO_ROW;
        if constexpr (HAS_KEYS) {
            index = indexOf(key);
        } else if (key >= 1) {
            index = static_cast<std::size_t>(key - 1);
        }
        return index < _rows.size() ? &_rows[index] : nullptr;
    }

    /// The first row, in written order, whose field holds the value: how a table read by position is searched.
    template <class Field, class Value>
    Ptr<const Row> findFirst(Field Row::* field, const Value& value) const {
        const auto found = std::ranges::find(_rows, value, field);
        return found == _rows.end() ? nullptr : &*found;
    }

    const std::vector<Row>& rows() const { return _rows; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    int size() const { return static_cast<int>(_rows.size()); }
    bool empty() const { return _rows.empty(); }
    /// The position, counted from 1, of one of this table's own rows.
    int positionOf(const Row& row) const { return static_cast<int>(&row - _rows.data()) + 1; }

    bool load(const std::vector<std::string_view>& encodedRows) override {
        // Sized once: text keys point into the rows.
        _rows.resize(encodedRows.size());
        for (std::size_t index = 0; index < _rows.size(); ++index) {
            if (!ZV::decode(encodedRows[index], _rows[index])) return false;
            if constexpr (HAS_KEYS) {
                if (!addKey(_rows[index].tableKey(), index)) return false;
            }
        }
        return true;
    }

private:
    static constexpr bool HAS_KEYS = requires(const Row& row) { row.tableKey(); };

    std::vector<Row> _rows;
};

/// A table's name with its row type. The generator makes one in namespace `table` for each.
template <class Row>
struct TableName {
    std::string_view name;
};

/// A table that the schemas declare.
struct TableInfo {
    std::string_view name;
    std::string_view rowForm;
    std::unique_ptr<TableBase> (*create)();
};

/// Defined by generated code.
const std::vector<TableInfo>& allTables();

template <class Row>
std::unique_ptr<TableBase> createTable() {
    return std::make_unique<Table<Row>>();
}
