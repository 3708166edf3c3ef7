/*
 * Runs SQL text against one database and turns the results into C++ values. Both public calls go
 * through `run`, which prepares the text statement by statement; `runSqlStatement` binds the
 * parameters, steps through the result and appends the rows. Result codes travel back up
 * unchanged, and only `excute` turns a bad one into an exception.
 */
#include "core/Sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/base/Guard.h"

namespace {

int bindSqlValue(sqlite3_stmt* statement, int position, const Sqlite::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, position, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // `SQLITE_STATIC` means that SQLite keeps no copy. That holds here because the caller's
        // parameters outlive the statement, which is finalized within `run`. The explicit length
        // preserves zero bytes inside the text.
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // An empty `Value` is stored as NULL, and `readSqlValue` turns NULL back into an empty one.
    return sqlite3_bind_null(statement, position);
}

Sqlite::Value readSqlValue(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    // Text and blobs both end up as a string. For an empty blob SQLite gives a null pointer and a
    // length of 0, which makes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
}

int runSqlStatement(sqlite3_stmt* statement, const std::vector<Sqlite::Value>& parameters,
                    std::vector<Sqlite::Row>& rows) {
    for (int i = 0; i < sqlite3_bind_parameter_count(statement); ++i) {
        // SQLite counts parameters from 1 and the vector from 0. Too few values make `at` throw,
        // while surplus ones are ignored.
        if (const int result = bindSqlValue(statement, i + 1, parameters.at(i)); result != SQLITE_OK) return result;
    }
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Rows are keyed by column name, so of two columns with the same name the later one
            // wins. An alias in the query keeps both.
            row[sqlite3_column_name(statement, column)] = readSqlValue(statement, column);
        }
    }
    // A finished statement reports `SQLITE_DONE`, which becomes the plain success code that `run`
    // needs to go on.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

void Sqlite::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

bool Sqlite::open(const std::string& path) {
    sqlite3* database = nullptr;
    const bool isOpen = sqlite3_open(path.c_str(), &database) == SQLITE_OK;
    // SQLite usually hands out a handle even when opening fails, and it must be closed too. So it
    // is taken over first, which also closes any database opened before.
    _database.reset(database);
    if (!isOpen) close();
    return isOpen;
}

int Sqlite::excuteNonQuery(const std::string& sql, const std::vector<Value>& parameters) {
    // A query is allowed here as well; its rows are gathered and dropped.
    std::vector<Row> ignored;
    return run(sql, parameters, ignored);
}

std::optional<std::vector<Sqlite::Row>> Sqlite::excute(const std::string& sql, const std::vector<Value>& parameters) {
    std::vector<Row> rows;
    if (const int result = run(sql, parameters, rows); result != SQLITE_OK) {
        fail(fmt::format("query failed ({}): {}", sqlite3_errstr(result), sql));
    }
    if (rows.empty()) return std::nullopt;
    return rows;
}

int Sqlite::run(const std::string& sql, const std::vector<Value>& parameters, std::vector<Row>& rows) {
    ensure(_database != nullptr, "no database is open");
    int result = SQLITE_OK;
    // Stops at the first failure; the effects of statements already run remain unless the text
    // uses a transaction. Each statement binds from the first parameter again, so in "A ?; B ?"
    // both receive `parameters[0]`.
    for (const char* rest = sql.c_str(); *rest && result == SQLITE_OK;) {
        sqlite3_stmt* prepared = nullptr;
        // Moves `rest` past the statement just prepared: after the first round on "A; B" it points
        // behind the first semicolon.
        result = sqlite3_prepare_v2(_database.get(), rest, -1, &prepared, &rest);
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        // Blank space or a comment gives success without a statement, and the loop carries on.
        if (statement) result = runSqlStatement(statement.get(), parameters, rows);
    }
    return result;
}
