/*
 * Fetches resource packs in the background, chosen by the player's level or asked for by name. A
 * download compares the pending packs with the server's record, then runs passes over the files
 * until none is pending, and finally saves the versions and calls those who wait. Compare and
 * passes each have their own retry count; when one is used up, the pending packs are given up.
 * _pendingPacks holds what the current run is for, and _finishedPacks what need not be asked for
 * again. Delayed steps belong to _nextStep, so that stopDownload can cancel them.
 */
#include "core/update/DownloadExtLogic.h"

#include <algorithm>
#include <utility>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/sdk/PlatformSession.h"
#include "core/update/UpdateEvents.h"
#include "core/update/VersionData.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "schema/ext_cfg.h"

namespace {

/// From this level on, the packs around the player's level come before the earlier ones.
constexpr int NEAREST_FIRST_LEVEL = 50;
constexpr int NEARBY_LEVELS = 5;

// Retries come on top of the first try, so a compare or a pass runs at most four times before the
// packs are given up.
constexpr int MAX_MAP_RETRIES = 3;
constexpr int MAX_PASS_RETRIES = 3;
constexpr double MAP_RETRY_DELAY = 3;
constexpr double PACK_START_DELAY = 0.01;
constexpr double FIRST_WAITER_DELAY = 0.1;
constexpr double WAITER_SPACING = 1;

}  // namespace

bool DownloadExtLogic::isEnabled() {
    return game().config().IsExt && game().config().IsExtUpdate;
}

bool DownloadExtLogic::hasExt(const std::string& name) const {
    // An empty name means that no pack is needed. _finishedPacks also holds packs that were given
    // up, so true does not prove that the files are there.
    if (name.empty() || _finishedPacks.contains(name)) return true;
    const auto record = VersionData::get().getVersionInfo();
    return record && record->extList.contains(name);
}

void DownloadExtLogic::orderCheckDownload() {
    if (!game().config().IsExt || _isRunning || isdownloading()) return;
    const int level = game().hooks().getPlatformPlayer().level;
    // When no pack is missing the name is empty, which download turns down through hasExt.
    download(level < NEAREST_FIRST_LEVEL ? firstMissingPack(level) : nearestMissingPack(level));
}

std::string DownloadExtLogic::firstMissingPack(int level) const {
    for (const auto& pack : conf(table::ext_cfg)) {
        // The table's order decides, not the level: the first missing row that the player's level
        // reaches is taken.
        if (pack.level <= level && !hasExt(pack.name)) return pack.name;
    }
    return {};
}

std::string DownloadExtLogic::nearestMissingPack(int level) const {
    std::map<int, std::string> missing;
    for (const auto& pack : conf(table::ext_cfg)) {
        // Keyed by level, so of several missing packs of one level the last row is kept.
        if (!hasExt(pack.name)) missing[pack.level] = pack.name;
    }
    // At level 60 the order is 60, 61, 59, 62, 58 and so on to 65 and 55: at equal distance the
    // higher level wins.
    for (int distance = 0; distance <= NEARBY_LEVELS; ++distance) {
        for (const int candidate : {level + distance, level - distance}) {
            if (const auto name = findIn(missing, candidate)) return *name;
        }
    }
    // Nothing lies nearby, so the closest missing pack below is taken. At level 60 with 30, 40 and
    // 70 missing, that is 40. Packs further above wait until the player comes nearer.
    const auto above = missing.lower_bound(level);
    return above == missing.begin() ? std::string() : std::prev(above)->second;
}

bool DownloadExtLogic::download(const std::string& name) {
    if (!isEnabled() || hasExt(name)) return false;
    if (_pendingPacks.contains(name)) return true;
    if (!VersionData::get().getVersionInfo() || !VersionData::get().getServerVersionInfo()) {
        log_warn("ext pack {} cannot be fetched without both version records", name);
        return false;
    }
    // Stops the run but keeps _pendingPacks, so the new compare covers the interrupted packs along
    // with this one.
    stopDownload();
    _pendingPacks.insert(name);
    _mapRetries = 0;
    startDiffFile();
    return true;
}

void DownloadExtLogic::stopDownload() {
    // A retry still waiting on the timer would otherwise start a second run beside the next one.
    _nextStep.dropCallbacks();
    _download.stop();
    _isRunning = false;
}

void DownloadExtLogic::startDiffFile() {
    _isRunning = true;
    // Remembered for completePendingPacks, which saves the versions that this compare was made
    // with.
    _comparedWith = *VersionData::get().getServerVersionInfo();
    _download.diff(_pendingPacks, {this, &DownloadExtLogic::onCompared});
}

void DownloadExtLogic::onCompared(bool success) {
    if (success) {
        game().timer().delayCallback(PACK_START_DELAY, {_nextStep, [this] { startDownload(); }});
    } else if (_mapRetries++ < MAX_MAP_RETRIES) {
        game().timer().delayCallback(MAP_RETRY_DELAY, {_nextStep, [this] { startDiffFile(); }});
    } else {
        for (const std::string& pack : _pendingPacks) log_warn("ext pack db {} download failed !!, ignore it", pack);
        giveUpPendingPacks();
    }
}

// Only a fresh compare comes through here. Passes are repeated through doStartDownload, since
// resetting the count each time would let them go on without end.
void DownloadExtLogic::startDownload() {
    _passRetries = 0;
    doStartDownload();
}

void DownloadExtLogic::doStartDownload() {
    const auto announceFile = [this] {
        fireGlobalEvent(Event::ExtFileDownloaded{getProgress().doneBytes, getProgress().totalBytes});
    };
    _download.startPass({
        .onFileEnded = {this, announceFile},
        .onProgress = {this, [] { fireGlobalEvent(Event::DownloadExtProgress{}); }},
        .onEnd = {this, &DownloadExtLogic::onPassEnd},
    });
}

void DownloadExtLogic::onPassEnd() {
    if (_download.getPendingFiles().empty()) return completePendingPacks();
    if (_passRetries++ < MAX_PASS_RETRIES) return doStartDownload();

    for (const auto& [path, file] : _download.getPendingFiles()) {
        log_warn("file {} in {} download failed !!", path, file.extName);
    }
    for (const std::string& pack : _pendingPacks) log_warn("ext pack {} download imcomplete !!, ignore it", pack);
    giveUpPendingPacks();
}

void DownloadExtLogic::completePendingPacks() {
    // Emptied before anything is announced, so a listener that asks for another pack starts with a
    // clean set while this loop works on its own copy.
    const std::set<std::string> packs = std::exchange(_pendingPacks, {});
    for (const std::string& pack : packs) {
        _finishedPacks.insert(pack);
        const std::string map = getExtFileMapPath(pack);
        if (!moveFile(PackageDownload::getTemporaryPath(map), game().files().getPackagePath() + map)) {
            log_warn("move db file {} to package failed !!", map);
        }
    }
    // Cleared before the waiters and the event, since orderCheckDownload does nothing while a run
    // is on.
    _isRunning = false;
    // Only the new packs: the server's record may have moved on since earlier ones were fetched.
    guarded([&] { VersionData::get().saveExtVersion(packs, {}, &*_comparedWith); });
    for (const std::string& pack : packs) callWaiting(pack);
    fireGlobalEvent(Event::ExtDownloadFinish{});
}

void DownloadExtLogic::giveUpPendingPacks() {
    // Counted as finished although the files did not all arrive, so that orderCheckDownload goes
    // on to another pack instead of choosing these again. No version is saved for them.
    _finishedPacks.merge(std::exchange(_pendingPacks, {}));
    _isRunning = false;
    fireGlobalEvent(Event::ExtDownloadFinish{});
}

void DownloadExtLogic::addDownloadCallbackFun(const std::string& name, Callback<> callback) {
    if (!isEnabled() || name.empty()) return;
    std::vector<Callback<>>& waiting = _waiting[name];
    // Each owner keeps one callback per pack, the latest, and empty ones are swept out on the way.
    std::erase_if(
        waiting, [&](const Callback<>& other) { return !other || other.lifetime().hasSameOwner(callback.lifetime()); });
    waiting.push_back(std::move(callback));
}

void DownloadExtLogic::removeDownloadCallback(const std::string& name, const Owner& owner) {
    if (const auto waiting = findIn(_waiting, name)) {
        std::erase_if(*waiting, [&](const Callback<>& callback) { return callback.lifetime().belongsTo(owner); });
    }
}

void DownloadExtLogic::callWaiting(const std::string& name) {
    // Spread out, since each owner rebuilds its pictures.
    double delay = FIRST_WAITER_DELAY;
    // Three waiters run after 0.1, 1.1 and 2.1 seconds. The entry is erased afterwards, so each is
    // called for one download only.
    for (const Callback<>& callback : _waiting[name]) {
        game().timer().delayCallback(delay, {this, callback});
        delay += WAITER_SPACING;
    }
    _waiting.erase(name);
}
