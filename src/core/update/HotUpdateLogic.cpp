/*
 * Runs the update in steps that the caller chains: checkVersion, diffAllFile, then startDownload,
 * with each result handed to a callback. VersionData keeps the device's and the server's records
 * between the steps, and _download keeps the list of files still to fetch. _isRunning is shared by
 * the steps and lets one run at a time, so it is lowered before a callback or a retry can begin
 * the next.
 */
#include "core/update/HotUpdateLogic.h"

#include "core/GameMode.h"
#include "core/Host.h"
#include "core/update/VersionData.h"
#include "core/utils/WebUtil.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"

namespace {

constexpr int MAX_CHECK_RETRIES = 3;
constexpr int MAX_FILE_RETRIES = 3;
constexpr int MAX_EXTRA_PASSES = 3;

/// The base package, and every pack on the device of which the server has another version.
std::set<std::string> packsToCompare() {
    // Both records are needed here, so a successful checkVersion has to come first.
    const VersionInfo& server = *VersionData::get().getServerVersionInfo();
    std::set<std::string> packs = {""};
    for (const auto& [pack, version] : VersionData::get().getVersionInfo()->extList) {
        const auto published = findIn(server.extList, pack);
        // With a at 1 and b at 2 on the device, and a at 1, b at 3 and c at 1 on the server, the
        // result is the base package and b.
        if (published && *published != version) packs.insert(pack);
    }
    return packs;
}

void recordInFileMap(const std::string& pack, const FileMapRow& unit) {
    // The file itself is in place; without its row, a later update only fetches it again.
    if (!writeFileMapRows(game().files().getPackagePath() + getFileMapPath(pack), {&unit, 1})) {
        log_warn("cannot record {} in the file map", unit.filename);
    }
}

/// From the first new file on, the package is a mix until the update completes; even a server that goes back to the
/// device's version must not find it newest.
bool markPackageDirty() {
    VersionInfo& local = *VersionData::get().getVersionInfo();
    if (local.dirty) return true;
    local.dirty = true;
    return guarded([] { VersionData::get().saveVersion(); });
}

// The digest is that of the file received, not the expected one, and is empty when none could be
// computed.
void reportWrongDigest(const std::string& path, const std::string& md5) {
    WebUtil::get().uploadError("download error ====>> file:" + path + " md5:" + md5);
}

}  // namespace

void HotUpdateLogic::checkVersion(CheckDone callback) {
    if (_isRunning) return;
    _isRunning = true;
    game().host().http.send(
        {.url = _download.getFreshUrl(VersionData::getVersionPath())},
        {this, [this, callback](const ZV::HttpResponse& response) { onVersionAnswer(response, callback); }});
}

void HotUpdateLogic::onVersionAnswer(const ZV::HttpResponse& response, const CheckDone& callback) {
    _isRunning = false;
    // Only a failed request is repeated. An answer that arrives but cannot be parsed ends the
    // check at once.
    if (!response.ok() && _checkRetries < MAX_CHECK_RETRIES) {
        ++_checkRetries;
        return checkVersion(callback);
    }
    const auto record = response.ok() ? VersionInfo::parse(response.body) : std::nullopt;
    if (response.ok() && !record) log_warn("the server's version record {} is unusable", VersionData::getVersionPath());
    if (!record) return callback(false, false);

    VersionData& versions = VersionData::get();
    versions.setServerVersionInfo(*record);
    if (!versions.getVersionInfo()) {
        log_error("the app has no version record to compare with the server's");
        return callback(false, false);
    }
    callback(true, versions.checkIsNewest());
}

void HotUpdateLogic::diffAllFile(DiffDone callback) {
    ensure(!_isRunning, "another step of the update is running");
    // Runs before the flag is raised, so an exception here leaves the object idle.
    const std::set<std::string> packs = packsToCompare();
    const auto onCompared = [this, callback](bool success) {
        _isRunning = false;
        // Empties the list, so that a partial comparison cannot be downloaded; the totals reported
        // below are then 0.
        if (!success) _download.stop();
        callback(success, _download.getProgress().totalBytes, _download.getProgress().totalFiles);
    };
    _isRunning = true;
    _download.diff(packs, {this, onCompared});
}

void HotUpdateLogic::startDownload(DownloadDone onDone, OnProgress onProgress) {
    ensure(!_isRunning, "another step of the update is running");
    // Files enter the package folder one by one during the pass, so the mark has to come before
    // the first. With nothing pending the package stays as it is and needs no mark.
    if (!_download.getPendingFiles().empty() && !markPackageDirty()) {
        return onDone(false, _download.getPendingFiles());
    }
    _isRunning = true;
    _download.startPass({
        .fileRetries = MAX_FILE_RETRIES,
        .onUnitFinished = {this, &recordInFileMap},
        .onWrongDigest = {this, &reportWrongDigest},
        .onProgress = {this, [this, onProgress] { onProgress(_download.getProgress()); }},
        .onEnd = {this, [this, onDone, onProgress] { onPassEnd(onDone, onProgress); }},
    });
}

// A file that keeps failing is fetched four times in the first pass. Its retries are then used up,
// so each of the three extra passes tries it once more: seven fetches in all.
void HotUpdateLogic::onPassEnd(const DownloadDone& onDone, const OnProgress& onProgress) {
    _isRunning = false;
    // A copy, because the listener may stop or restart the download, which changes the list behind
    // the reference.
    const PendingFiles failed = _download.getPendingFiles();
    if (failed.empty() || _extraPasses >= MAX_EXTRA_PASSES) return onDone(failed.empty(), failed);
    ++_extraPasses;
    startDownload(onDone, onProgress);
}

// The list of files is dropped too, so a new diffAllFile is needed before startDownload has
// anything to fetch.
void HotUpdateLogic::stopDownload() {
    dropCallbacks();
    _download.stop();
    _isRunning = false;
}

bool HotUpdateLogic::isSecondaryUpdate() const {
    return game().preferences().getBool(DB_KEY_SECONDARY_UPDATE);
}

void HotUpdateLogic::setSecondaryUpdate(bool flag) {
    game().preferences().setBool(DB_KEY_SECONDARY_UPDATE, flag);
    game().preferences().flush();
}
