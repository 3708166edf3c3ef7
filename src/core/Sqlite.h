// A handle on one SQLite database.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// Values go into a statement through "?" parameters, never through its text. A statement without an open database
/// throws.
class Sqlite {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    /// By column name.
    using Row = std::map<std::string, Value>;

    /// Makes the file when there is none.
    bool open(const std::string& path);
    void close() { _database.reset(); }

    /// Runs every statement of the text and gives the library's result code, 0 for success.
    int excuteNonQuery(const std::string& sql, const std::vector<Value>& parameters = {});
    /// Nothing when there are no rows; throws when the query fails.
    std::optional<std::vector<Row>> excute(const std::string& sql, const std::vector<Value>& parameters = {});

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int run(const std::string& sql, const std::vector<Value>& parameters, std::vector<Row>& rows);

    std::unique_ptr<sqlite3, Closer> _database;
};
