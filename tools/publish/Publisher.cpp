/*
 * Publishes a baked folder in one pass. Files are copied to the target and listed with digest and
 * size, the listing is split by pack, complete tile grids are folded into single rows, and each
 * pack's map is written. The maps' digests are gathered in the version record, which is written at
 * the end. A failure throws and leaves what was already written.
 */
#include "Publisher.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "core/update/FileMap.h"
#include "core/update/PackageLayout.h"
#include "core/update/VersionInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/net/Md5.h"

namespace {

namespace fs = std::filesystem;

/// By name, so that the same content always gives the same maps and digests.
using FileListing = std::map<std::string, FileMapEntry>;

FileListing copyFiles(const Publication& publication) {
    // Compared in canonical form, so that two spellings of one folder, such as "out" and "./out",
    // count as the same.
    const bool isInPlace =
        fs::weakly_canonical(publication.source + "/") == fs::weakly_canonical(publication.target + "/");
    FileListing files;
    for (const auto& file : fs::recursive_directory_iterator(publication.source)) {
        const std::string name = file.path().lexically_relative(publication.source).generic_string();
        // The slash put in front lets one search find a hidden name at any depth: ".git/x" as well
        // as "a/.b".
        if (!file.is_regular_file() || isPackageMetadata(name) || ("/" + name).find("/.") != name.npos) continue;
        ensure(isSafeRelativePath(name), "a client would refuse the name " + name);
        const auto bytes = readFile(file.path());
        ensure(bytes.has_value(), "cannot read " + name);
        const std::string copy = publication.target + "/" + name;
        // A copy with the same bytes is left untouched. Files that only the target has are neither
        // removed nor listed.
        ensure(isInPlace || readFile(copy) == bytes || writeFileAtomically(copy, *bytes), "cannot write " + copy);
        files[name] = {.md5 = ZV::MD5(*bytes), .size = std::ssize(*bytes)};
    }
    return files;
}

/// Replaces each complete grid of front tiles by one row. Tiles of a grid with gaps stay single files.
void foldTileFolders(FileListing& files) {
    // Numbers run from 1 to 9999 without leading zeros, so each cell has just one possible name,
    // and row times col stays below 100 million, which fits an int.
    const std::regex tilePattern(R"((.*map/\d+/front)/pic([1-9]\d{0,3})_([1-9]\d{0,3})\.csprite)");
    std::map<std::string, std::pair<FileMapEntry, std::vector<std::string>>> folders;
    for (const auto& [name, file] : files) {
        std::smatch match;
        if (!std::regex_match(name, match, tilePattern)) continue;
        auto& [folder, tiles] = folders[match[1]];
        // Each tile's name and digest are chained onto the digest so far, in name order, so a
        // changed or renamed tile changes the folder's digest.
        folder = {.md5 = ZV::MD5(folder.md5 + name + file.md5),
                  .size = folder.size + file.size,
                  .row = std::max(folder.row, std::stoi(match[2])),
                  .col = std::max(folder.col, std::stoi(match[3]))};
        tiles.push_back(name);
    }
    for (const auto& [name, content] : folders) {
        const auto& [folder, tiles] = content;
        // The highest row and column give the size of a full grid: pic1_1, pic1_2, pic2_1 and
        // pic2_2 make 2 * 2 = 4 and are folded, but without pic1_2 there are 3 tiles and they
        // stay.
        if (folder.row * folder.col != countOf(tiles)) continue;
        for (const std::string& tile : tiles) files.erase(tile);
        files[name] = folder;
    }
}

std::map<std::string, FileListing> splitIntoPacks(const FileListing& files, const Publication& publication) {
    const auto& packs = publication.packs;
    std::map<std::string, FileListing> listings = {{"", {}}};
    for (const auto& [pack, prefix] : packs) {
        ensure(isSafeRelativePath(pack), "a client would refuse the pack name " + pack);
        // Creates the listing even if no file will match, so that an empty pack still gets a map
        // and a digest in the record.
        listings[pack];
    }
    for (const auto& file : files) {
        // The prefix is compared as plain text, so "res/map" also takes "res/map2/a". A pack given
        // twice gathers the files of both prefixes.
        const auto pack = std::find_if(packs.begin(), packs.end(),
                                       [&](const auto& rule) { return file.first.starts_with(rule.second); });
        listings[pack == packs.end() ? "" : pack->first].insert(file);
    }
    return listings;
}

/// Gives the digest of the written map.
std::string writeMap(const std::string& path, const FileListing& files) {
    std::vector<FileMapRow> rows;
    for (const auto& [name, entry] : files) rows.push_back({name, entry});
    const std::string draft = path + ".new";
    // The map is replaced only after the draft has been written in full; a draft left by a stopped
    // run is removed first.
    ensure(removePath(draft) && writeFileMapRows(draft, rows) && moveFile(draft, path), "cannot write " + path);
    return ZV::getRawFileMD5(path);
}

}  // namespace

void publish(const Publication& publication) {
    const std::string target = publication.target + "/";
    VersionInfo record{.packageVersion = publication.version};
    for (auto& [pack, files] : splitIntoPacks(copyFiles(publication), publication)) {
        // Folded after the split, so a grid counts as complete only if one pack holds it whole.
        foldTileFolders(files);
        (pack.empty() ? record.fileMapMd5 : record.extList[pack]) = writeMap(target + getFileMapPath(pack), files);
    }
    ensure(writeFileAtomically(target + VERSION_RECORD_PATH, record.toJson()), "cannot write the version record");
}
