/*
 * Keeps the digests of the device's files in _maps, by pack and then by file name, and answers
 * lookups from there. init has to run first: it loads the base map, then the map of each
 * configured pack that has one on the device. Later changes through updateFileMd5 stay in memory,
 * so whoever installs a file also writes its row to disk.
 */
#include "core/update/FileMd5Data.h"

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/update/PackageLayout.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "schema/ext_cfg.h"

namespace {

bool copyFilePkgToPackageDir(const std::string& name) {
    const auto bytes = readFile(game().files().getAssetPath() + name);
    return bytes && writeFileAtomically(game().files().getPackagePath() + name, *bytes);
}

}  // namespace

void FileMd5Data::init() {
    if (game().config().IsUpdate) loadDBFileMap();
}

void FileMd5Data::loadDBFileMap() {
    const bool isFirstRun = !fileExists(game().files().getPackagePath() + BASE_FILE_MAP_PATH);
    // Copied only when absent, since a later copy would wipe out the rows of finished updates.
    if (isFirstRun && !copyFilePkgToPackageDir(BASE_FILE_MAP_PATH)) log_error("cannot copy the app's file map");
    loadMap("");
    for (const auto& pack : conf(table::ext_cfg)) loadMap(pack.name);
}

void FileMd5Data::loadMap(const std::string& pack) {
    const std::string path = game().files().getPackagePath() + getFileMapPath(pack);
    if (!fileExists(path)) return;
    auto rows = readFileMap(path);
    if (!rows) {
        // With an empty map every file counts as changed, so the next update mends both the files and the map.
        log_warn("the file map {} is unreadable and starts afresh", path);
        // The damaged file has to go first, as writeFileMapRows would otherwise open it again
        // instead of making a new one.
        removePath(path);
        writeFileMapRows(path, {});
        return;
    }
    for (FileMapRow& row : *rows) _maps[pack][row.filename] = std::move(row.entry);
}

// An unknown pack and an unknown file both give nothing, which equals no digest, so a comparison
// treats the file as changed.
std::optional<std::string> FileMd5Data::getFileMd5(const std::string& fileName, const std::string& pack) const {
    const auto map = findIn(_maps, pack);
    const auto entry = map ? findIn(*map, fileName) : nullptr;
    return entry ? std::optional(entry->md5) : std::nullopt;
}

void FileMd5Data::updateFileMd5(const std::string& fileName, const std::string& pack, const std::string& md5,
                                std::int64_t size) {
    _maps[pack].try_emplace(fileName, FileMapEntry{.size = size}).first->second.md5 = md5;
}
