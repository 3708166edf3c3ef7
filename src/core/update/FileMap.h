// A file map: the SQLite database that lists the files of the base package or of one resource pack.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct FileMapEntry {
    std::string md5;
    std::int64_t size = 0;
    int row = 0;
    int col = 0;
};

struct FileMapRow {
    std::string filename;
    FileMapEntry entry;

    /// True when the row stands for the `row` x `col` tiles of a map's front layer, not for one file.
    bool isTileFolder() const;
};

/// The rows in table order; nothing when any of it cannot be read. The file may come from anyone.
std::optional<std::vector<FileMapRow>> readFileMap(const std::string& path);

/// Gives known files their new digest and adds the others, all or none. Makes the map when there is none.
bool writeFileMapRows(const std::string& path, std::span<const FileMapRow> rows);
