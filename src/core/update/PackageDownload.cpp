/*
 * Finds the files whose digests differ from the server's maps, fetches them into a temporary
 * folder and moves them into the package folder. diff fills _pending and startPass works it off,
 * collecting in _failed what has no retries left. At the end of a pass the failed files become the
 * pending ones, so another startPass takes them up again. Both phases share _downloader and
 * replace its event handler, so diff must have answered before a pass begins.
 */
#include "core/update/PackageDownload.h"

#include <utility>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/Host.h"
#include "core/Timer.h"
#include "core/update/FileMd5Data.h"
#include "core/update/PackageLayout.h"
#include "core/utils/Url.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/net/Md5.h"

namespace {

constexpr double PUSH_SPACING = 0.1;
constexpr int MAX_CACHE_BUSTER = 65536;
constexpr std::int64_t MAX_PENDING_FILES = 1'000'000;

// The reverse of getTilePath: "map/1/front/pic2_3.csprite" gives "map/1/front".
std::string tileFolderOf(const std::string& tilePath) {
    return tilePath.substr(0, tilePath.rfind('/'));
}

/// Escapes what an address may not hold, and keeps the steps of the path.
std::string encodeUrlPath(const std::string& path) {
    std::string encoded;
    for (const char letter : path) {
        encoded += letter == '/' ? "/" : letter == ' ' ? "%20" : Url::urlEncode({&letter, 1});
    }
    return encoded;
}

}  // namespace

PackageDownload::PackageDownload() : _downloader(game().host().http) {
    setUpdateUrl(game().config().UpdateURL);
}

std::string PackageDownload::addVersionParam(const std::string& url, const std::string& value) {
    return url + "?v=" + Url::urlEncode(value);
}

std::string PackageDownload::getFreshUrl(const std::string& path) const {
    const int value = game().random().between(1, MAX_CACHE_BUSTER);
    return addVersionParam(_updateUrl + encodeUrlPath(path), std::to_string(value));
}

std::string PackageDownload::getTemporaryPath(const std::string& path) {
    return game().files().getWritablePath() + "downloadTmp/" + path;
}

void PackageDownload::stop() {
    // Comes first, since a delayed push that still fired would look up a path that is no longer in
    // _pending.
    dropCallbacks();
    _downloader.destroyInstance();
    _awaitedMaps.clear();
    _pending.clear();
    _failed.clear();
    _missingTiles.clear();
    _progress = {};
}

void PackageDownload::diff(const std::set<std::string>& packs, Callback<void(bool)> onDone) {
    stop();
    _onDiffDone = std::move(onDone);
    _areMapsGood = true;
    _downloader.registerScriptHandler({this, &PackageDownload::onMapEvent});
    for (const std::string& pack : packs) {
        const std::string path = getFileMapPath(pack);
        if (!isSafeRelativePath(path)) {
            log_warn("the pack name {} is refused", pack);
            // One refused name makes the final answer false, but the other maps are still fetched
            // and compared.
            _areMapsGood = false;
            continue;
        }
        _awaitedMaps[getTemporaryPath(path)] = pack;
        _downloader.pushFile(getTemporaryPath(path), getFreshUrl(path));
    }
    // No map is on its way, so no event would ever give the answer. An empty set of packs
    // succeeds.
    if (_awaitedMaps.empty()) return _onDiffDone.take()(_areMapsGood);
    _downloader.start();
}

void PackageDownload::onMapEvent(const ZV::Downloader::Event& event) {
    if (event.status != ZV::Downloader::Status::ENDED) return;
    const std::string pack = _awaitedMaps.at(event.filename);
    _awaitedMaps.erase(event.filename);
    // A bad map does not end the comparison; the answer waits for the last map.
    if (!event.ret || !listChanges(pack)) {
        log_warn("db file {} download failed !!", getFileMapPath(pack));
        _areMapsGood = false;
    }
    if (!_awaitedMaps.empty()) return;
    countTotals();
    _onDiffDone.take()(_areMapsGood);
}

bool PackageDownload::listChanges(const std::string& pack) {
    const auto rows = readFileMap(getTemporaryPath(getFileMapPath(pack)));
    if (!rows) return false;
    for (const FileMapRow& row : *rows) {
        // These names become paths in the package folder. One that led outside it, or replaced a
        // map or the version record, must not get into the list.
        if (!isSafeRelativePath(row.filename) || isPackageMetadata(row.filename)) {
            log_warn("the file map's name {} is skipped", row.filename);
            continue;
        }
        if (FileMd5Data::get().getFileMd5(row.filename, pack) == row.entry.md5) continue;
        const PendingFile file{row.entry.md5, row.entry.size, pack, 0, row.isTileFolder()};
        if (!file.tileMap) {
            _pending[row.filename] = file;
        } else if (!listTiles(row, file)) {
            return false;
        }
    }
    return true;
}

bool PackageDownload::listTiles(const FileMapRow& folder, const PendingFile& tile) {
    // Widened before multiplying: 100000 rows of 100000 columns are 10,000,000,000 tiles, too many
    // for a 32-bit int.
    const std::int64_t count = std::int64_t{folder.entry.row} * folder.entry.col;
    // Tested before a tile is listed, so a huge folder costs no memory. It also keeps the count
    // within the range of the int index below.
    if (count + countOf(_pending) > MAX_PENDING_FILES) return false;
    for (int index = 0; index < count; ++index) {
        // With 3 columns, index 4 is row 4 / 3 + 1 = 2 and column 4 % 3 + 1 = 2, hence pic2_2. A
        // count of 0 never gets here, so there is no division by zero.
        _pending[getTilePath(folder.filename, index / folder.entry.col + 1, index % folder.entry.col + 1)] = tile;
    }
    _missingTiles[folder.filename] = static_cast<int>(count);
    return true;
}

void PackageDownload::countTotals() {
    _progress = {.totalFiles = countOf(_pending)};
    std::set<std::string> countedFolders;
    for (const auto& [path, file] : _pending) {
        // Each tile carries the size of its whole folder, which therefore counts once: 6 tiles of
        // a folder of 900 bytes add 6 files but 900 bytes.
        if (!file.tileMap || countedFolders.insert(tileFolderOf(path)).second) _progress.totalBytes += file.size;
    }
}

void PackageDownload::startPass(Pass pass) {
    _pass = std::move(pass);
    countTotals();
    if (_pending.empty()) return endPass();
    _downloader.registerScriptHandler({this, &PackageDownload::onFileEvent});
    _downloader.start();
    int slot = 0;
    for (const auto& entry : _pending) {
        // The path is copied because its entry may leave _pending. The slot is raised first, so
        // the third file is pushed at 0.3.
        game().timer().delayCallback(++slot * PUSH_SPACING, {this, [this, path = entry.first] { pushFile(path); }});
    }
}

void PackageDownload::pushFile(const std::string& path) {
    // The digest serves as the version, so changed content gets a new address and a cached older
    // file is not served for it.
    const std::string url = addVersionParam(_updateUrl + encodeUrlPath(path), _pending.at(path).md5);
    _downloader.pushFile(getTemporaryPath(path), url);
}

void PackageDownload::onFileEvent(const ZV::Downloader::Event& event) {
    // A listener may stop this download or start another, and one that throws must not stall it.
    const Lifetime pass(*this);
    if (event.status == ZV::Downloader::Status::ENDED) {
        endFile(event.filename.substr(getTemporaryPath("").size()), event);
        guarded(Callback<>(_pass.onFileEnded));
    }
    if (pass.isAlive()) guarded(Callback<>(_pass.onProgress));
    // stop also empties _pending, so without the isAlive test an abandoned pass would still report
    // its end.
    if (pass.isAlive() && _pending.empty()) endPass();
}

void PackageDownload::endFile(const std::string& path, const ZV::Downloader::Event& event) {
    PendingFile& file = _pending.at(path);
    if (event.ret && install(path, file)) {
        recordSuccess(path, file, event.size);
        _pending.erase(path);
    } else if (file.retryTime < _pass.fileRetries) {
        // The count stays with the file when it moves to _failed and back, so a later pass grants
        // no new retries.
        ++file.retryTime;
        pushFile(path);
    } else {
        _failed.insert(_pending.extract(path));
    }
}

bool PackageDownload::install(const std::string& path, const PendingFile& file) {
    const std::string download = getTemporaryPath(path);
    if (!file.tileMap) {
        // The test for an empty digest matters when the map's own digest is empty too: a file that
        // cannot be read would otherwise match.
        if (const std::string md5 = ZV::getRawFileMD5(download); md5.empty() || md5 != file.md5) {
            removePath(download);
            guarded([&] { _pass.onWrongDigest(path, md5); });
            return false;
        }
    }
    return moveFile(download, game().files().getPackagePath() + path);
}

void PackageDownload::recordSuccess(const std::string& path, const PendingFile& file, std::int64_t receivedBytes) {
    ++_progress.doneFiles;
    // The map gives no size for a single tile, so the bytes received are counted instead.
    _progress.doneBytes += file.tileMap ? receivedBytes : file.size;
    const std::string unit = file.tileMap ? tileFolderOf(path) : path;
    // Of 6 tiles the first five return here, and the sixth records the folder. The count carries
    // over to later passes, so a folder with a failed tile stays unrecorded until that tile
    // arrives.
    if (file.tileMap && --_missingTiles[unit] > 0) return;
    _pass.onUnitFinished(file.extName, {unit, {.md5 = file.md5, .size = file.size}});
    FileMd5Data::get().updateFileMd5(unit, file.extName, file.md5, file.size);
}

void PackageDownload::endPass() {
    _downloader.destroyInstance();
    // Done before onEnd, whose listener reads the failed files through getPendingFiles and may
    // start the next pass at once.
    _pending = std::exchange(_failed, {});
    _pass.onEnd.take()();
}
