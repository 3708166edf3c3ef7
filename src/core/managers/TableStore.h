// Holds the data tables of one run, each loaded from "config/" at its first request and then kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"

class FileSystem;
class TableBase;

/// ConfigManager and `lang` read from the newest store that is alive.
class TableStore {
public:
    /// `playerName` is where texts get the main player's name from. It may be filled later, and outlives the store.
    explicit TableStore(const FileSystem& files, Ptr<const Callback<std::string()>> playerName = nullptr);
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;
    ~TableStore();

    /// Throws when there is none.
    static TableStore& current();

    /// While it lives, `current()` is its store, though a newer one is alive: a server that runs in the same process
    /// as a client keeps to its own tables, which outlive the client's runs.
    class Reading {
    public:
        explicit Reading(TableStore& store);
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        ~Reading();

    private:
        TableStore& _store;
    };

    /// Throws when no table of that name and row form is declared, or when its file is missing or damaged.
    const TableBase& get(std::string_view name, std::string_view rowForm);
    bool isLoaded(std::string_view name) const;

    std::string playerName() const { return _playerName ? (*_playerName)() : std::string(); }

private:
    struct Slot;

    const FileSystem& _files;
    std::unordered_map<std::string_view, std::unique_ptr<Slot>> _slots;
    Ptr<const Callback<std::string()>> _playerName;
};
