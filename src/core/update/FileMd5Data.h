// The device's file maps in memory: the digest of every file that it holds, by resource pack.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/base/PerRun.h"
#include "core/update/FileMap.h"

/// The empty pack name stands for the base package.
class FileMd5Data : public PerRun<FileMd5Data> {
public:
    /// Loads the maps, when the build updates at all.
    void init();

    std::optional<std::string> getFileMd5(const std::string& fileName, const std::string& pack = {}) const;
    /// In memory only. A known file keeps its size.
    void updateFileMd5(const std::string& fileName, const std::string& pack, const std::string& md5, std::int64_t size);

private:
    void loadDBFileMap();
    void loadMap(const std::string& pack);

    std::map<std::string, std::unordered_map<std::string, FileMapEntry>> _maps;
};
