/*
 * Reads and writes the SQLite table fileMap, in which a row stands for a file or for a folder of
 * map tiles. Reading and writing both open the file through openMapDatabase, which restricts the
 * connection before a statement is prepared. A read gives the whole table or nothing. A write is
 * one transaction, undone when the connection closes before the commit. Statements have to go
 * before their connection, which the order of the local variables ensures.
 */
#include "core/update/FileMap.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <sqlite3.h>

#include "platform/base/Files.h"

namespace {

using MapDatabase = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using MapStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The order is that of the table's columns. Reading counts them from 0 and binding from 1, so
// MD5_COLUMN is column 1 but parameter ?2.
enum MapColumn { FILENAME_COLUMN, MD5_COLUMN, SIZE_COLUMN, ROW_COLUMN, COL_COLUMN, MAP_COLUMN_COUNT };

constexpr int MAX_MAP_VALUE_LENGTH = 4096;
// A map of exactly this many rows is still read; one row more makes the whole map unreadable.
constexpr std::size_t MAX_MAP_ROWS = 1'000'000;

/// Nothing that the file itself defines (views, triggers, functions in its schema) is ever run.
MapDatabase openMapDatabase(const std::string& path, int extraFlags) {
    sqlite3* handle = nullptr;
    // Writable also for reading, so that the journal of an interrupted write can be rolled back.
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | extraFlags, nullptr);
    // SQLite can hand out a handle even when opening fails, so it is owned before the result is
    // looked at.
    MapDatabase database(handle, &sqlite3_close);
    if (result != SQLITE_OK) return {nullptr, &sqlite3_close};

    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int option :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_TRIGGER}) {
        sqlite3_db_config(handle, option, 0, nullptr);
    }
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, MAX_MAP_VALUE_LENGTH);
    sqlite3_exec(handle, "pragma cell_size_check = on", nullptr, nullptr, nullptr);
    return database;
}

// Gives an empty statement for a null database or for SQL that does not compile, such as a query
// on a missing table, so callers need to test only the statement.
MapStatement prepareOnMap(const MapDatabase& database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (database) sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

bool executeOnMap(const MapDatabase& database, const char* sql) {
    return database && sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string textInColumn(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement, column)) : std::string();
}

// Negative sizes and counts become 0, so totals and tile counts made from them cannot drop below
// zero.
FileMapRow currentMapRow(sqlite3_stmt* statement) {
    return {textInColumn(statement, FILENAME_COLUMN),
            {.md5 = textInColumn(statement, MD5_COLUMN),
             .size = std::max<std::int64_t>(sqlite3_column_int64(statement, SIZE_COLUMN), 0),
             .row = std::max(sqlite3_column_int(statement, ROW_COLUMN), 0),
             .col = std::max(sqlite3_column_int(statement, COL_COLUMN), 0)}};
}

/// The statement's parameters are the columns, counted from 1; it may use only the first few.
bool runWithRow(const MapStatement& prepared, const FileMapRow& row) {
    sqlite3_stmt* statement = prepared.get();
    sqlite3_bind_text(statement, FILENAME_COLUMN + 1, row.filename.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, MD5_COLUMN + 1, row.entry.md5.c_str(), -1, SQLITE_STATIC);
    // The update has two parameters and the insert five, so the numbers are bound for the insert
    // only.
    if (sqlite3_bind_parameter_count(statement) == MAP_COLUMN_COUNT) {
        sqlite3_bind_int64(statement, SIZE_COLUMN + 1, row.entry.size);
        sqlite3_bind_int(statement, ROW_COLUMN + 1, row.entry.row);
        sqlite3_bind_int(statement, COL_COLUMN + 1, row.entry.col);
    }
    // An update that matches no row also ends in SQLITE_DONE, so true does not mean that a row has
    // changed.
    const bool isDone = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return isDone;
}

/// What follows "map/<digits>/front" in a name; nothing when the name has no such part.
std::optional<std::string_view> afterFrontLayer(std::string_view name) {
    constexpr std::string_view MAP = "map/";
    constexpr std::string_view FRONT = "/front";
    // A failed match moves on to the next one: in "map/map/7/front" no digits follow the first
    // "map/", while the second leaves an empty rest.
    for (auto found = name.find(MAP); found != name.npos; found = name.find(MAP)) {
        name.remove_prefix(found + MAP.size());
        const std::size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits > 0 && name.substr(digits).starts_with(FRONT)) return name.substr(digits + FRONT.size());
    }
    return std::nullopt;
}

}  // namespace

bool FileMapRow::isTileFolder() const {
    const auto rest = afterFrontLayer(filename);
    return rest && (rest->empty() || (entry.row > 0 && entry.col > 0));
}

std::optional<std::vector<FileMapRow>> readFileMap(const std::string& path) {
    const MapDatabase database = openMapDatabase(path, 0);
    const MapStatement query = prepareOnMap(database, "select * from fileMap");
    if (!query || sqlite3_column_count(query.get()) < MAP_COLUMN_COUNT) return std::nullopt;

    std::vector<FileMapRow> rows;
    while (rows.size() <= MAX_MAP_ROWS) {
        const int result = sqlite3_step(query.get());
        if (result == SQLITE_DONE) return rows;
        if (result != SQLITE_ROW) break;
        rows.push_back(currentMapRow(query.get()));
    }
    return std::nullopt;
}

bool writeFileMapRows(const std::string& path, std::span<const FileMapRow> rows) {
    createFolders(path.substr(0, path.rfind('/') + 1));
    const MapDatabase database = openMapDatabase(path, SQLITE_OPEN_CREATE);
    if (!executeOnMap(database,
                      "begin; create table if not exists fileMap"
                      "(filename text primary key, md5 text, size integer, row integer, col integer)")) {
        return false;
    }
    const MapStatement update = prepareOnMap(database, "update fileMap set md5 = ?2 where filename = ?1");
    const MapStatement insert = prepareOnMap(database, "insert into fileMap values (?1, ?2, ?3, ?4, ?5)");
    // The insert runs only when the update matched no row. SQLite also counts a matched row whose
    // digest stays the same, so recording a file twice does not run into the primary key.
    const auto write = [&](const FileMapRow& row) {
        return runWithRow(update, row) && (sqlite3_changes(database.get()) > 0 || runWithRow(insert, row));
    };
    return update && insert && std::all_of(rows.begin(), rows.end(), write) && executeOnMap(database, "commit");
}
