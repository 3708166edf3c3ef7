/*
 * Holds the device's version record and the server's, and tells from them whether the content is
 * current. The device's record is read by the first call that asks for it, and the saving methods
 * reach it through getVersionInfo, so it is loaded before it is changed or written. The server's
 * record has to be set before saveAllVersion and checkIsNewest, and before saveExtVersion when
 * that gets no `published`.
 */
#include "core/update/VersionData.h"

#include <utility>

#include "core/GameMode.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"

namespace {

std::optional<VersionInfo> readVersionRecord(const std::string& folder) {
    const std::string path = folder + VERSION_RECORD_PATH;
    const auto text = readFile(path);
    const auto record = VersionInfo::parse(text.value_or(""));
    if (text && !record) log_warn("the version record {} is unusable", path);
    return record;
}

}  // namespace

void VersionData::loadVersion() {
    // The flag is set before reading, so a load that finds no record is not tried again.
    if (std::exchange(_isLoaded, true)) return;
    _local = readVersionRecord(game().files().getPackagePath());
    if (!_local) _local = readVersionRecord(game().files().getAssetPath());
    // A record without originVersion takes its packageVersion: 1.2 gives 1.2, which then stays
    // while updates raise packageVersion.
    if (_local && !_local->originVersion) _local->originVersion = _local->packageVersion;
}

Ptr<VersionInfo> VersionData::getVersionInfo() {
    loadVersion();
    return _local ? &*_local : nullptr;
}

void VersionData::saveVersion() {
    const std::string path = game().files().getPackagePath() + VERSION_RECORD_PATH;
    ensure(writeFileAtomically(path, getVersionInfo()->toJson()), "cannot write " + path);
}

void VersionData::takeOverPack(const std::string& pack, const VersionInfo& published) {
    if (const auto version = findIn(published.extList, pack)) {
        getVersionInfo()->extList[pack] = *version;
    } else {
        getVersionInfo()->extList.erase(pack);
    }
}

void VersionData::saveAllVersion() {
    VersionInfo& local = *getVersionInfo();
    local.packageVersion = getServerVersionInfo()->packageVersion;
    local.fileMapMd5 = getServerVersionInfo()->fileMapMd5;
    local.dirty = false;
    // The list is emptied first because takeOverPack writes into the same map. Packs the server no
    // longer lists drop out.
    for (const auto& pack : std::exchange(local.extList, {})) takeOverPack(pack.first, *getServerVersionInfo());
    saveVersion();
}

void VersionData::saveExtVersion(const std::set<std::string>& downloaded, const std::set<std::string>& failed,
                                 Ptr<const VersionInfo> published) {
    const VersionInfo& source = published ? *published : *getServerVersionInfo();
    for (const std::string& pack : downloaded) {
        if (!failed.contains(pack)) takeOverPack(pack, source);
    }
    saveVersion();
}

bool VersionData::checkIsNewest() {
    const VersionInfo& local = *getVersionInfo();
    const double published = getServerVersionInfo()->packageVersion;
    // With originVersion 1.5, a published 1.4 counts as newest, as does an equal packageVersion.
    // `dirty` overrules both.
    return !local.dirty && (published < local.originVersion || published == local.packageVersion);
}
