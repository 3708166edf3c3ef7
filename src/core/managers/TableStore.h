// Holds the data tables of one run, each loaded from "config/" at its first request and then kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/base/Callback.h"

class FileSystem;
class TableBase;

/// ConfigManager and `lang` read from the newest store that is alive.
class TableStore {
public:
    explicit TableStore(const FileSystem& files);
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;
    ~TableStore();

    /// Throws when there is none.
    static TableStore& current();

    /// Throws when no table of that name and row form is declared, or when its file is missing or damaged.
    const TableBase& get(std::string_view name, std::string_view rowForm);
    bool isLoaded(std::string_view name) const;

    /// Where texts get the main player's name from.
    void setPlayerNameSource(Callback<std::string()> source) { _playerName = std::move(source); }
    std::string playerName() const { return _playerName(); }

private:
    struct Slot;

    const FileSystem& _files;
    std::unordered_map<std::string_view, std::unique_ptr<Slot>> _slots;
    Callback<std::string()> _playerName;
};
