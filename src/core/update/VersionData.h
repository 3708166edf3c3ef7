// The device's version record, and the update server's to compare it with.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/base/PerRun.h"
#include "core/update/PackageLayout.h"
#include "core/update/VersionInfo.h"
#include "platform/base/Ptr.h"

class VersionData : public PerRun<VersionData> {
public:
    /// Once a run. An unusable record in the package folder gives way to the app's own.
    void loadVersion();
    /// Empty when the device has no record.
    Ptr<VersionInfo> getVersionInfo();

    /// Throws when the file cannot be written.
    void saveVersion();
    /// Takes over the server's record after a completed update.
    void saveAllVersion();
    /// Takes over the server's versions of the packs that were downloaded and did not fail, from `published` when it is
    /// given: the server's record may have moved on since their maps were fetched.
    void saveExtVersion(const std::set<std::string>& downloaded, const std::set<std::string>& failed = {},
                        Ptr<const VersionInfo> published = nullptr);

    Ptr<const VersionInfo> getServerVersionInfo() const { return _server ? &*_server : nullptr; }
    void setServerVersionInfo(VersionInfo record) { _server = std::move(record); }

    static std::string getVersionPath() { return VERSION_RECORD_PATH; }

    /// Needs both records.
    bool checkIsNewest();

private:
    void takeOverPack(const std::string& pack, const VersionInfo& published);

    bool _isLoaded = false;
    std::optional<VersionInfo> _local;
    std::optional<VersionInfo> _server;
};
